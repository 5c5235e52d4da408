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
QString MarkedSection(const QByteArray& readme)
{
    const qsizetype begin = readme.indexOf(kBeginMarker);
    const qsizetype end = readme.indexOf(kEndMarker);
    if (begin < 0 || end < begin)
        return {};
    const qsizetype from = begin + kBeginMarker.size();
    return QString::fromUtf8(readme.mid(from, end - from)).trimmed();
}

} // namespace

void BadInputMatrixTest::readmeShowsTheTable()
{
    QFile readme(TAMSEL_README);
    QVERIFY2(readme.open(QIODevice::ReadOnly), TAMSEL_README);
    const QString shown = MarkedSection(readme.readAll());
    if (shown != RenderedTable())
        qWarning().noquote() << "\nPut this between the markers of README.md:\n\n" + RenderedTable() + "\n";
    QVERIFY2(shown == RenderedTable(), "README.md's table of bad inputs differs from the test's (printed above)");
}

QTEST_MAIN(BadInputMatrixTest)
