#include "matrix_helpers.h"
#include "matrix_test.h"

#include <QProcess>
#include <QTest>

using namespace tamsel::matrix;

void BadInputMatrixTest::lookupArguments_data()
{
    AddRowsOf(Group::LookupArguments);
}

// The row's input is the command line as a user would type it.
void BadInputMatrixTest::lookupArguments()
{
    QFETCH(Case, id);
    const BadInput& row = RowOf(id);
    const QStringList arguments = QProcess::splitCommand(row.input).mid(1);
    QProcess lookup;
    lookup.start(TAMSEL_LOOKUP, arguments);

    QVERIFY2(lookup.waitForFinished(60'000), "tamsel-lookup did not end"); // a guard only

    QCOMPARE(lookup.exitStatus(), QProcess::NormalExit);
    QCOMPARE(lookup.exitCode(), 2);
    QCOMPARE(lookup.readAllStandardOutput(), QByteArray());
    QCOMPARE(QString::fromUtf8(lookup.readAllStandardError()), row.message + '\n');
}
