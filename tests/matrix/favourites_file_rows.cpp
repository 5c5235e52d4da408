#include "matrix_helpers.h"
#include "matrix_test.h"
#include "window_fixture.h"

#include "core/favourite_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace tamsel::matrix;

namespace {

QByteArray NoiseBytes()
{
    QRandomGenerator random(1414);
    QByteArray bytes(4096, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(random.bounded(256));
    return bytes;
}

// The bytes the favourites list makes of `bytes`, one name after the other.
QByteArray ListedBytes(const QByteArray& bytes, int skipFirst = 0)
{
    const auto favourites = tamsel::FavouriteNames::FromBytes(std::string_view(bytes.constData(), bytes.size()));
    QByteArray listed;
    for (const std::string& name : favourites.Names().subspan(static_cast<std::size_t>(skipFirst)))
        listed.append(name.data(), static_cast<qsizetype>(name.size())).append('\n');
    return listed;
}

// Puts what the row needs where the favourites file belongs.
void PrepareFavouritesFile(Case id, const QString& file, const QString& elsewhere)
{
    QDir().mkpath(QFileInfo(file).path());
    bool made = false;
    switch (id) {
    case Case::FavouritesFileIsAFolder:
        made = QDir().mkdir(file);
        break;
    case Case::FavouritesFileIsAPipe:
        made = ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0;
        break;
    case Case::FavouritesFileIsALink:
        made = WriteBytes(elsewhere, "Bea\nAnna\n") && QFile::link(elsewhere, file);
        break;
    default:
        made = WriteBytes(file, NoiseBytes());
        break;
    }
    if (!made)
        qFatal("cannot prepare %s", qPrintable(file));
}

QStringList Listed(const QListView& list)
{
    QStringList names;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        names << list.model()->index(row, 0).data().toString();
    return names;
}

void VerifyLinkReplaced(WindowFixture& started, const QString& file, const QString& elsewhere)
{
    auto* list = Child<QListView>(started.window.get(), "FavouriteList");
    QCOMPARE(Listed(*list), (QStringList{"Anna", "Bea"}));
    QVERIFY(!started.state.favourites.add({"Cara"}));
    QVERIFY(!QFileInfo(file).isSymLink());
    QCOMPARE(ReadBytes(file), QByteArray("Anna\nBea\nCara\n"));
    QCOMPARE(ReadBytes(elsewhere), QByteArray("Bea\nAnna\n"));
}

void VerifyNoiseListed(const WindowFixture& started, const QString& file)
{
    auto* list = Child<QListView>(started.window.get(), "FavouriteList");
    const QByteArray noise = NoiseBytes();
    QCOMPARE(list->model()->rowCount(), static_cast<int>(ListedBytes(noise).count('\n')));
    QVERIFY(list->model()->rowCount() > 0);
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::mouseClick(Child<QPushButton>(started.window.get(), "FavouriteRemove"), Qt::LeftButton);
    QCOMPARE(ReadBytes(file), ListedBytes(noise, 1));
}

} // namespace

void BadInputMatrixTest::favouritesFile_data()
{
    AddRowsOf(Group::FavouritesFile);
}

void BadInputMatrixTest::favouritesFile()
{
    QFETCH(Case, id);
    QTemporaryDir dataHome;
    const QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    const QString file = dataHome.filePath("Korvel/Tamsel/Favourites.txt");
    const QString elsewhere = dataHome.filePath("elsewhere.txt");
    PrepareFavouritesFile(id, file, elsewhere);
    tamsel::test::FakeDesktop fakes;
    WindowFixture started(fakes.desktop);

    started.ClickSidebar("spdFavourites");

    qputenv("XDG_DATA_HOME", previousDataHome);
    QCOMPARE(started.PageShown(), QString("shtFavourites"));
    QCOMPARE(BoxesShown(fakes.messageBoxes), BoxesExpected(RowOf(id), {{"<data>", dataHome.path()}}));
    if (id == Case::FavouritesFileIsAFolder || id == Case::FavouritesFileIsAPipe) {
        QCOMPARE(Child<QListView>(started.window.get(), "FavouriteList")->model()->rowCount(), 0);
        QVERIFY(QFileInfo(file).isDir() == (id == Case::FavouritesFileIsAFolder));
    } else if (id == Case::FavouritesFileIsALink) {
        VerifyLinkReplaced(started, file, elsewhere);
    } else {
        VerifyNoiseListed(started, file);
    }
}
