#pragma once

#include "platform/desktop.h"

#include <QString>

#include <span>
#include <string_view>

class QWidget;

namespace tamsel::ui {

// A file of names the user asks for, and where it belongs.
struct NamesFile {
    QString folder; // ending in a separator; empty for the current folder
    QString fileName;
    QString folderDescription; // the folder as the user knows it, to start a sentence
};

// Writes the names, each followed by CR LF, into the file's own folder when
// the program may write there, without a word; otherwise into the user's
// documents folder, and an information box tells the path. A write that
// fails shows an error box naming the file and the system's reason.
void SaveNames(QWidget* owner, platform::Desktop& desktop, const NamesFile& file,
               std::span<const std::string_view> names);

} // namespace tamsel::ui
