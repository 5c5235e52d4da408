#pragma once

#include <QIcon>
#include <QPixmap>

namespace tamsel::ui {

// The pictures of the contributor and more-software pages, drawn in code.

// The icon of the program with the given ID in the more-software list: a
// rounded square in a colour of its own with the program's initials, 48 by
// 48 on a transparent ground. A null pixmap for an ID the list does not hold.
QPixmap ProgramPicture(int id);
constexpr int kProgramPictureSize = 48;

enum class LinkPicture { Website, Facebook, Twitter, GooglePlus, Download };

QIcon LinkIcon(LinkPicture picture);

} // namespace tamsel::ui
