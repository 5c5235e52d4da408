// Files the windows write, under a folder whose name the local 8-bit
// encoding cannot hold: on Windows that encoding is the ANSI code page, so a
// path that went through it instead of UTF-8 names another file or none.
#include "fake_desktop.h"

#include "ui/data/save_names.h"
#include "ui/data/shared_favourites.h"
#include "ui/pages/popularity_page.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <memory>
#include <string_view>

using namespace tamsel;

// Each test runs in a temporary folder of its own, inside a subfolder that bears kFolderName. The
// code under test writes there, and the test then reads the file through Qt, so a path converted
// wrongly shows up as a missing file.
class NonAsciiPathsTest : public QObject {
    Q_OBJECT

private:
    // Greek, Polish, Japanese and a letter of Windows-1252: no ANSI code page
    // holds them all.
    static inline const QString kFolderName = QString::fromUtf8("Ζωή Łucja 名前 ö");

    // Made anew by init() and dropped by cleanup(). Destroying it deletes the folder with all the
    // files a test wrote.
    std::unique_ptr<QTemporaryDir> root_;

    // An empty name gives the subfolder itself with a closing slash, the form the tests pass where
    // a folder is wanted.
    QString InFolder(const QString& name) const { return root_->filePath(kFolderName + '/' + name); }

    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        // The marker tells a file that cannot be opened from an empty one when a comparison fails.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private slots:
    void init()
    {
        root_ = std::make_unique<QTemporaryDir>();
        QVERIFY(root_->isValid());
        QVERIFY(QDir(root_->path()).mkdir(kFolderName));
    }

    void cleanup() { root_.reset(); }

    void popularityChartSavedAsPng()
    {
        test::FakeDesktop fakes;
        ui::PopularityPage page(fakes.desktop);
        page.showNames({"Emma"});
        fakes.dialogs.savePath = InFolder(QString::fromUtf8("Popularität.png"));
        page.savePicture();
        QCOMPARE(fakes.messageBoxes.TextsOf(test::FakeMessageBoxes::Kind::Error), QStringList());
        QImage picture;
        QVERIFY(picture.load(fakes.dialogs.savePath, "PNG"));
    }

    void favouritesFileInTheDataFolder()
    {
        const QString name = QString::fromUtf8("Zoë");
        {
            // This object lives in a block of its own, so that it is gone before the file is read
            // and a second object has to load the name from disk.
            ui::SharedFavourites favourites(InFolder(QString()), root_->path());
            // An error text, if there is one, is compared with the empty string, so a failure
            // prints its words.
            QCOMPARE(favourites.add({name}).value_or(QString()), QString());
        }
        QCOMPARE(Bytes(InFolder("Korvel/Tamsel/Favourites.txt")), name.toUtf8() + '\n');
        ui::SharedFavourites again(InFolder(QString()), root_->path());
        QCOMPARE(again.reload().value_or(QString()), QString());
        QCOMPARE(again.names(), QStringList{name});
    }

    void favouritesCopySaved()
    {
        ui::SharedFavourites favourites(InFolder(QString()), root_->path());
        QCOMPARE(favourites.add({"Anna [2]"}).value_or(QString()), QString());
        QCOMPARE(favourites.saveCopy(InFolder(QString::fromUtf8("Kürzliste.txt"))).value_or(QString()), QString());
        QCOMPARE(Bytes(InFolder(QString::fromUtf8("Kürzliste.txt"))), QByteArray("Anna [2]\n"));
    }

    void generatedNamesSavedInTheirFolder()
    {
        test::FakeDesktop fakes;
        const std::array<std::string_view, 2> names = {"Anna", "Bea"};
        ui::SaveNames(nullptr, fakes.desktop, {InFolder(QString()), "Generated Names.txt", "The folder"}, names);
        QVERIFY(fakes.messageBoxes.shown.empty());
        // Generated names end their lines with CR LF, while the favourites file and its copy use
        // LF alone.
        QCOMPARE(Bytes(InFolder("Generated Names.txt")), QByteArray("Anna\r\nBea\r\n"));
    }
};

QTEST_MAIN(NonAsciiPathsTest)
#include "non_ascii_paths_test.moc"
