#pragma once

#include "bad_inputs.h"
#include "fake_desktop.h"
#include "find_child.h"
#include "test_files.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QTextEdit;

Q_DECLARE_METATYPE(tamsel::matrix::Case)

namespace tamsel::matrix {

// What the placeholders of a message stand for in one test row.
using Placeholders = QList<QPair<QString, QString>>;

// The text with each placeholder replaced by what it stands for.
QString Filled(QString text, const Placeholders& placeholders);

// Adds the column "id" and one row, named by its input, per table row of the group.
void AddRowsOf(Group group);

// Every box shown, in order, as "Error: <text>" and the like.
QStringList BoxesShown(const test::FakeMessageBoxes& boxes);
// The boxes the row says are shown, with its placeholders filled in.
QStringList BoxesExpected(const BadInput& row, const Placeholders& placeholders);

using test::Child;

using test::ReadBytes;
using test::WriteBytes;

// Creates the regular file "plain.txt" in `parent` and returns the path of a
// folder inside it, which can be neither made nor written.
QString FolderInsideFile(const QString& parent);
// Takes the write permission from the folder; false when this user (root)
// writes there anyway.
bool TakeWritePermission(const QString& folder);

// A list view and the meaning beside it, as the user sees them: the names,
// the current row and the meaning text.
QStringList ListAndMeaning(const QAbstractItemView& list, const QTextEdit& meaning);

} // namespace tamsel::matrix
