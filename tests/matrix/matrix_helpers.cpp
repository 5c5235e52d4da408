/*
 * Turns rows of the bad input table into Qt Test rows, and what was shown or expected into lists
 * of strings. BoxesShown and BoxesExpected build their entries alike, so a row can compare the two
 * directly. The remaining helpers make folders that refuse writes and take a snapshot of a page's
 * list.
 */
#include "matrix_helpers.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextEdit>

namespace tamsel::matrix {
namespace {

using Kind = test::FakeMessageBoxes::Kind;

QString KindName(Kind kind)
{
    switch (kind) {
    case Kind::Error:
        return "Error";
    case Kind::Information:
        return "Information";
    case Kind::Plain:
        return "Plain";
    case Kind::Input:
        return "Input";
    }
    // With no default case above, a compiler can warn about a kind that has no name here.
    return "?";
}

} // namespace

QString Filled(QString text, const Placeholders& placeholders)
{
    // The replacements run one after another on the same text, so a value that holds a later
    // placeholder is itself filled in.
    for (const auto& [name, value] : placeholders)
        text.replace(name, value);
    return text;
}

void AddRowsOf(Group group)
{
    QTest::addColumn<Case>("id");
    for (const BadInput& row : BadInputs()) {
        if (row.group == group)
            QTest::newRow(qPrintable(row.input)) << row.id;
    }
}

QStringList BoxesShown(const test::FakeMessageBoxes& boxes)
{
    QStringList shown;
    for (const auto& box : boxes.shown)
        shown << KindName(box.BoxKind) + ": " + box.Text;
    return shown;
}

QStringList BoxesExpected(const BadInput& row, const Placeholders& placeholders)
{
    // Only rows marked Error expect a box; for the others a single box is already a failure.
    if (row.shown != Shown::Error)
        return {};
    return {KindName(Kind::Error) + ": " + Filled(row.message, placeholders)};
}

QString FolderInsideFile(const QString& parent)
{
    const QString plain = QDir(parent).filePath("plain.txt");
    // A path that leads through a regular file fails for root too, so this needs no change of
    // user.
    if (!WriteBytes(plain, "not a folder\r\n"))
        qFatal("cannot write %s", qPrintable(plain));
    return QDir(plain).filePath("folder");
}

bool TakeWritePermission(const QString& folder)
{
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // Permission bits do not stop root, so only a real attempt to create a file tells. The probe
    // is removed to leave the folder as it was.
    QFile probe(QDir(folder).filePath("probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.remove();
    return false;
}

QStringList ListAndMeaning(const QAbstractItemView& list, const QTextEdit& meaning)
{
    QStringList seen;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        seen << list.model()->index(row, 0).data().toString();
    // Without a current name the row is -1.
    seen << QString("current row %1").arg(list.currentIndex().row());
    seen << "meaning " + meaning.toPlainText();
    return seen;
}

} // namespace tamsel::matrix
