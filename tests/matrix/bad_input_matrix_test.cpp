/*
 * Compares the table of bad inputs in the manual with the one rendered from the rows in code: the
 * test cuts out the manual's text between two markers, trims it and, on a difference, logs the
 * expected table ready for pasting.
 */
#include "matrix_test.h"

#include "bad_inputs.h"

#include <QFile>
#include <QTest>

using tamsel::matrix::RenderedTable;

namespace {

const QByteArray kBeginMarker = "<!-- bad-input-matrix:begin -->";
const QByteArray kEndMarker = "<!-- bad-input-matrix:end -->";

// The text between the markers, without the line ends around it; empty
// when a marker is missing.
QString MarkedSection(const QByteArray& manual)
{
    const qsizetype begin = manual.indexOf(kBeginMarker);
    const qsizetype end = manual.indexOf(kEndMarker);
    // A missing end marker is -1 and so lies below any begin found, which lets the second test
    // cover it too.
    if (begin < 0 || end < begin)
        return {};
    const qsizetype from = begin + kBeginMarker.size();
    return QString::fromUtf8(manual.mid(from, end - from)).trimmed();
}

} // namespace

void BadInputMatrixTest::manualShowsTheTable()
{
    QFile manual(TAMSEL_MANUAL);
    QVERIFY2(manual.open(QIODevice::ReadOnly), TAMSEL_MANUAL);
    const QString shown = MarkedSection(manual.readAll());
    if (shown != RenderedTable())
        qWarning().noquote() << "\nPut this between the markers of docs/manual.md:\n\n" + RenderedTable() + "\n";
    QVERIFY2(shown == RenderedTable(), "docs/manual.md's table of bad inputs differs from the test's (printed above)");
}

QTEST_MAIN(BadInputMatrixTest)
