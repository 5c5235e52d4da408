/*
 * Drives the program list page through real mouse clicks on a shown widget and checks what the
 * grid, the details panel, the scratch file and the fake shell end up with. Each test starts from
 * a fresh temporary folder, fake desktop and page made in init; tests that need another product
 * name or list replace the page through MakePage. The grid starts empty, so a test has to call
 * Fill before it can look up or click a row. Rows are found by program name, because sorting and
 * the removal of the own program shift row numbers.
 */
#include "fake_desktop.h"
#include "find_child.h"
#include "platform/scratch_folder.h"
#include "ui/colours.h"
#include "ui/pages/more_software_page.h"
#include "ui/pages/more_software_page_names.h"
#include "ui/pictures/program_pictures.h"
#include "ui/widgets/rating_delegate.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace more_software_page_names = tamsel::ui::more_software_page_names;

using tamsel::test::FakeDesktop;
using tamsel::ui::MoreSoftwarePage;
using tamsel::ui::ProgramPicture;

namespace {

// The order is that of the tab-separated fields in a program line and also that of the grid's
// model columns, so one enumerator indexes both. Reordering it breaks the list checks and the grid
// checks together.
enum Column { kProgramName, kVersion, kDescription, kRating, kDownloadLink, kId };

const QString kProduct = QStringLiteral("Tamsel");

// A list that holds this program twice, ratings beyond the stars, links that
// must never reach the shell and IDs without a picture.
constexpr std::string_view kOddPrograms[] = {
    "Tamsel\t1.0\tThe first one.\t4\thttps://example.org/first\t3",
    "Ten Stars\t2\tRated ten.\t10\tftp://example.org/ten\t1",
    "Nine Stars\t3\tRated nine.\t9\t-\t2",
    "No Rating\t4\tRated nothing.\tx\tjavascript:alert(1)\tseven",
    "Tamsel\t2.0\tThe second one.\t3\thttps://example.org/second\t20",
    "Out Of Range\t5\tID too big.\t0\thttps://example.org/x\t99",
};

// Empty parts are kept by the split, so a line with a missing value still gives six fields, while
// a missing tab gives fewer and shows up in the field count.
QStringList Fields(std::string_view line)
{
    return QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())).split(u'\t');
}

} // namespace

// Qt Test runs the private slots as tests, except init and cleanup, which it calls around each
// test and each data row, and the slots ending in _data, which supply the rows for the test of the
// same name.
class MoreSoftwarePageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void programListIsWellFormed();
    void programPicturesDifferPerId();
    void startsEmptyWithPanelHidden();

    void firstFillLeavesOwnProgramOut();
    void secondFillRewritesNothing();
    void productNameDecidesRemovedRow_data();
    void productNameDecidesRemovedRow();
    void onlyLastOwnRowIsRemoved();
    void writeFailureLeavesGridEmptyUntilNextFill();

    void selectionShowsProgram_data();
    void selectionShowsProgram();
    void pictureFollowsId_data();
    void pictureFollowsId();
    void selectingNothingHidesPanel();
    void downloadOpensLink_data();
    void downloadOpensLink();
    void onlyWebAddressesCanBeDownloaded_data();
    void onlyWebAddressesCanBeDownloaded();

    void headerClickSorts_data();
    void headerClickSorts();
    void ratingShowsFilledStars();

private:
    // Looks the widget up in the current page on each call, so the result stays right after
    // MakePage has replaced the page. Don't keep a returned pointer across MakePage.
    template <typename Widget> Widget* Control(const char* name) const
    {
        return tamsel::test::Child<Widget>(page_.get(), name);
    }
    QTableView* Grid() const { return Control<QTableView>(more_software_page_names::kGrid); }
    QAbstractItemModel* Rows() const { return Grid()->model(); }
    QLabel* Icon() const { return Control<QLabel>(more_software_page_names::kProgramIcon); }
    QLabel* NameLabel() const { return Control<QLabel>(more_software_page_names::kProgramName); }
    QLabel* Details() const { return Control<QLabel>(more_software_page_names::kProgramDescription); }
    QToolButton* Download() const { return Control<QToolButton>(more_software_page_names::kDownloadButton); }
    // Built from folder_ and not from the fake's temporary folder, so it still names the usual
    // place when a test points the fake elsewhere.
    QString ScratchFile() const
    {
        return QDir(folder_->filePath(tamsel::platform::ScratchFolderName())).filePath("more.txt");
    }

    void MakePage(const QString& productName, std::span<const std::string_view> lines);
    void Fill() const;
    QStringList ShownNames() const;
    int RowOf(const QString& name) const;
    void ClickRow(const QString& name, Qt::KeyboardModifiers modifiers = {}) const;
    int FilledStarPixels(const QString& name) const;

    // The page is built on the desktop inside fakes_, and the fake's temporary folder lies in
    // folder_. Members are destroyed in reverse order, so this order takes the page down first.
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<FakeDesktop> fakes_;
    std::unique_ptr<MoreSoftwarePage> page_;
};

// Replaces the page of init; the new page is complete before the old one is destroyed by the
// assignment.
void MoreSoftwarePageTest::MakePage(const QString& productName, std::span<const std::string_view> lines)
{
    page_ = std::make_unique<MoreSoftwarePage>(fakes_->desktop, productName, nullptr, lines);
    page_->resize(585, 500);
    page_->show();
    // Clicks, grabbed pixels and isVisible need a window that is really on screen. A failure here
    // returns from this helper only; the calling test is marked as failed but runs on.
    QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
}

void MoreSoftwarePageTest::Fill() const
{
    // fillIfEmpty hands back an error text or nothing. value_or gives the message a valid string
    // in the case of success too, where there is no text to read.
    const std::optional<QString> error = page_->fillIfEmpty();
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
}

QStringList MoreSoftwarePageTest::ShownNames() const
{
    QStringList names;
    for (int row = 0; row < Rows()->rowCount(); ++row)
        names << Rows()->index(row, kProgramName).data().toString();
    return names;
}

int MoreSoftwarePageTest::RowOf(const QString& name) const
{
    // Takes the first row with that name; indexOf gives -1 when there is none. QVERIFY can't be
    // used in a function that returns a value, so a wrong name ends the whole test run through
    // qFatal.
    const int row = static_cast<int>(ShownNames().indexOf(name));
    if (row < 0)
        qFatal("%s is not in the grid", qPrintable(name));
    return row;
}

void MoreSoftwarePageTest::ClickRow(const QString& name, Qt::KeyboardModifiers modifiers) const
{
    const QModelIndex cell = Rows()->index(RowOf(name), kProgramName);
    // Scroll before asking for visualRect: the rectangle is in viewport coordinates, and for a row
    // out of view its centre would lie outside the viewport, where the click would miss.
    Grid()->scrollTo(cell);
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, modifiers, Grid()->visualRect(cell).center());
}

// The pixels of the rating cell in the filled stars' colour.
int MoreSoftwarePageTest::FilledStarPixels(const QString& name) const
{
    const QModelIndex cell = Rows()->index(RowOf(name), kRating);
    Grid()->scrollTo(cell);
    const QImage image = Grid()->viewport()->grab(Grid()->visualRect(cell)).toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Only exact matches count, so blended pixels at the edges of a star are left out. The
        // totals depend on font, style and screen scale, which is why the tests compare them with
        // each other or with zero and never with a fixed number.
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == tamsel::ui::kStarGold.rgb() ? 1 : 0;
    }
    return count;
}

void MoreSoftwarePageTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    fakes_ = std::make_unique<FakeDesktop>();
    // The trailing slash matters: the write failure test appends a folder name directly to this
    // string.
    fakes_->folders.temporaryFolder = folder_->path() + u'/';
    MakePage(kProduct, tamsel::ui::MoreSoftwareLines());
}

void MoreSoftwarePageTest::cleanup()
{
    // The page goes first because it was built on the fakes, and the folder goes last because
    // QTemporaryDir deletes its contents when destroyed.
    page_.reset();
    fakes_.reset();
    folder_.reset();
}

void MoreSoftwarePageTest::programListIsWellFormed()
{
    const auto lines = tamsel::ui::MoreSoftwareLines();
    QCOMPARE(lines.size(), std::size_t{22});
    // Accepts 2015.12 and 2015.11.20, but neither a bare 2015 nor a fourth part.
    const QRegularExpression version(QStringLiteral("^2015\\.\\d{1,2}(\\.\\d{1,2})?$"));
    int ownLines = 0;
    int ampersands = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QStringList fields = Fields(lines[i]);
        QCOMPARE(fields.size(), 6);
        // The ID equals the line's position, so IDs are unique and run from 0 to 21, the same
        // range for which programPicturesDifferPerId demands a picture.
        QCOMPARE(fields[kId], QString::number(i));
        QVERIFY2(version.match(fields[kVersion]).hasMatch(), qPrintable(fields[kVersion]));
        // The ratings are compared as text, which is right only for a single character: "35" would
        // lie between "3" and "5", so the size check is needed to reject it.
        QVERIFY(fields[kRating] >= "3" && fields[kRating] <= "5" && fields[kRating].size() == 1);
        QVERIFY(fields[kDownloadLink].startsWith("https://korvel.example.com/download/"));
        QVERIFY(fields[kDescription].endsWith(u'.'));
        QVERIFY(!fields.join(QString()).contains(u'"') && !fields.join(QString()).contains(u'|'));
        ownLines += fields[kProgramName] == kProduct ? 1 : 0;
        ampersands += fields[kProgramName].contains(u'&') ? 1 : 0;
        if (fields[kProgramName] == kProduct)
            QCOMPARE(fields[kId], QStringLiteral("20"));
    }
    QCOMPARE(ownLines, 1);
    // The one name with an ampersand is what lets selectionShowsProgram check that the character
    // comes through unchanged.
    QCOMPARE(ampersands, 1);
}

void MoreSoftwarePageTest::programPicturesDifferPerId()
{
    std::vector<QImage> pictures;
    for (int id = 0; id < 22; ++id) {
        const QPixmap picture = ProgramPicture(id);
        QCOMPARE(picture.size(), QSize(48, 48));
        // Each picture is compared with those before it, so 22 pictures give 231 pairs and a
        // copied picture is found whatever its position. The comparison uses QImage because
        // QPixmap can't be compared by content.
        for (const QImage& other : pictures)
            QVERIFY2(other != picture.toImage(), qPrintable(QString::number(id)));
        pictures.push_back(picture.toImage());
    }
    QVERIFY(ProgramPicture(-1).isNull());
    QVERIFY(ProgramPicture(22).isNull());
}

void MoreSoftwarePageTest::startsEmptyWithPanelHidden()
{
    QCOMPARE(Rows()->rowCount(), 0);
    QVERIFY(Download()->isHidden());
    QCOMPARE(Download()->size(), QSize(65, 65));
    QCOMPARE(Icon()->size(), QSize(64, 57));
    QVERIFY(Icon()->alignment() & Qt::AlignHCenter);
    QVERIFY(Details()->wordWrap());
    const QStringList captions = {"Program Name", "Version", "Description", "Rating", "Download Link", "ID"};
    // Only the four visible columns have a width to check; the link and the ID are carried in the
    // model but hidden.
    const int widths[] = {170, 70, 194, 100};
    for (int column = 0; column < captions.size(); ++column)
        QCOMPARE(Rows()->headerData(column, Qt::Horizontal).toString(), captions[column]);
    for (int column = 0; column < 4; ++column)
        QCOMPARE(Grid()->columnWidth(column), widths[column]);
    QVERIFY(Grid()->isColumnHidden(kDownloadLink));
    QVERIFY(Grid()->isColumnHidden(kId));
    // The name column counts as sorted before any click, so the first click on its header reverses
    // the order, as headerClickSorts expects.
    QCOMPARE(Grid()->horizontalHeader()->sortIndicatorSection(), int(kProgramName));
}

// The own program is missing from the grid only: the file holds 22 lines while the grid shows 21
// rows.
void MoreSoftwarePageTest::firstFillLeavesOwnProgramOut()
{
    Fill();
    QCOMPARE(Rows()->rowCount(), 21);
    QVERIFY(!ShownNames().contains(kProduct));

    QFile file(ScratchFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray expected;
    // The file is opened without text mode, so the line ends are compared as the bytes on disk.
    for (std::string_view line : tamsel::ui::MoreSoftwareLines())
        expected += QByteArray(line.data(), static_cast<qsizetype>(line.size())) + "\r\n";
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes, expected);
    QCOMPARE(bytes.count("\r\n"), 22);
    // Equal counts of CR LF pairs and of single LF characters prove that no line ends in a bare
    // LF.
    QCOMPARE(bytes.count('\n'), 22);
    QVERIFY(bytes.contains("\nTamsel\t2015.12\t"));
}

void MoreSoftwarePageTest::secondFillRewritesNothing()
{
    Fill();
    const QStringList first = ShownNames();
    // With the file gone, a second write would make it appear again. The grid already has rows, so
    // the next fill must succeed without touching the disk.
    QVERIFY(QFile::remove(ScratchFile()));
    Fill();
    QVERIFY(!QFile::exists(ScratchFile()));
    QCOMPARE(ShownNames(), first);
    QCOMPARE(first.size(), 21);
}

// The match is exact: a different letter case or a trailing blank removes no row. With "Copy &
// Paste Pro" as the product name that row goes and Tamsel stays, so the name passed in decides and
// not a fixed one.
void MoreSoftwarePageTest::productNameDecidesRemovedRow_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("removed"); // empty when every row stays
    QTest::newRow("this program") << kProduct << kProduct;
    QTest::newRow("letter case differs") << "tamsel" << QString();
    QTest::newRow("trailing blank") << "Tamsel " << QString();
    QTest::newRow("no such program") << "Nameless" << QString();
    QTest::newRow("another program") << "Copy & Paste Pro"
                                     << "Copy & Paste Pro";
}

void MoreSoftwarePageTest::productNameDecidesRemovedRow()
{
    QFETCH(QString, productName);
    QFETCH(QString, removed);
    MakePage(productName, tamsel::ui::MoreSoftwareLines());
    Fill();
    QStringList expected;
    for (std::string_view line : tamsel::ui::MoreSoftwareLines())
        expected << Fields(line)[kProgramName];
    // removeOne takes out one entry at most. The comparison below includes the order, so the
    // built-in list must already be in the order in which the grid shows it.
    expected.removeOne(removed);
    QCOMPARE(ShownNames(), expected);
}

// The product name matches two of the six lines, versions 1.0 and 2.0. Five rows remain and the
// one still named Tamsel is 1.0, so just the later line was dropped.
void MoreSoftwarePageTest::onlyLastOwnRowIsRemoved()
{
    MakePage(kProduct, kOddPrograms);
    Fill();
    QCOMPARE(Rows()->rowCount(), 5);
    QCOMPARE(Rows()->index(RowOf(kProduct), kVersion).data().toString(), QStringLiteral("1.0"));
}

void MoreSoftwarePageTest::writeFailureLeavesGridEmptyUntilNextFill()
{
    const QString good = fakes_->folders.temporaryFolder;
    // The page already exists when the folder changes, so this also requires it to ask for the
    // temporary folder at fill time instead of keeping the one from its construction.
    fakes_->folders.temporaryFolder = good + "missing/";
    const std::optional<QString> error = page_->fillIfEmpty();
    QVERIFY(error.has_value());
    QVERIFY2(error->contains(good + "missing/" + tamsel::platform::ScratchFolderName()), qPrintable(*error));
    QCOMPARE(Rows()->rowCount(), 0);

    // The failed attempt left no rows, so the page still counts as empty and the next fill tries
    // again.
    fakes_->folders.temporaryFolder = good;
    Fill();
    QCOMPARE(Rows()->rowCount(), 21);
}

void MoreSoftwarePageTest::selectionShowsProgram_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("description");
    QTest::newRow("ampersand shown once") << "Copy & Paste Pro"
                                          << "Copy & Paste Pro 2015.11.20"
                                          << "Pastes saved texts & pictures anywhere with a single hot key.";
    QTest::newRow("year and month") << "Word Counter"
                                    << "Word Counter 2015.10"
                                    << "Counts the words, sentences and pages of any text document.";
    QTest::newRow("first line") << "Audio Trimmer"
                                << "Audio Trimmer 2015.11.20"
                                << "Cuts the silence and the unwanted parts out of sound recordings.";
}

void MoreSoftwarePageTest::selectionShowsProgram()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, description);
    Fill();
    ClickRow(name);
    QCOMPARE(NameLabel()->text(), caption);
    // Plain text keeps characters such as & and < in a name or description from being read as
    // markup.
    QCOMPARE(NameLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(Details()->text(), description);
    QCOMPARE(Details()->textFormat(), Qt::PlainText);
    // isVisible is true only if the parents are shown as well, so this also covers any container
    // around the parts.
    for (QWidget* part : {static_cast<QWidget*>(Icon()), static_cast<QWidget*>(NameLabel()),
                          static_cast<QWidget*>(Details()), static_cast<QWidget*>(Download())})
        QVERIFY(part->isVisible());
}

void MoreSoftwarePageTest::pictureFollowsId_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    QTest::newRow("first") << "Audio Trimmer" << 0;
    QTest::newRow("ID 7") << "Easy Screen Capture" << 7;
    QTest::newRow("last") << "Word Counter" << 21;
}

void MoreSoftwarePageTest::pictureFollowsId()
{
    QFETCH(QString, name);
    QFETCH(int, id);
    Fill();
    QCOMPARE(Rows()->index(RowOf(name), kId).data().toString(), QString::number(id));
    // Another row is selected first, so that the picture has to change with the second click. Word
    // Counter itself is preceded by Audio Trimmer, the others by Word Counter.
    ClickRow(name == "Word Counter" ? QStringLiteral("Audio Trimmer") : QStringLiteral("Word Counter"));
    ClickRow(name);
    QCOMPARE(Icon()->pixmap().toImage(), ProgramPicture(id).toImage());
}

void MoreSoftwarePageTest::selectingNothingHidesPanel()
{
    Fill();
    ClickRow(QStringLiteral("Easy Screen Capture"));
    // A click with Ctrl held on the selected row takes the selection away, which leaves the grid
    // with no selected program.
    ClickRow(QStringLiteral("Easy Screen Capture"), Qt::ControlModifier);
    QVERIFY(!Grid()->selectionModel()->hasSelection());
    QVERIFY(Icon()->pixmap().isNull());
    // isHidden is true only for a widget hidden itself, so hiding just a common parent would not
    // pass.
    for (QWidget* part : {static_cast<QWidget*>(Icon()), static_cast<QWidget*>(NameLabel()),
                          static_cast<QWidget*>(Details()), static_cast<QWidget*>(Download())})
        QVERIFY(part->isHidden());
}

void MoreSoftwarePageTest::downloadOpensLink_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("link");
    QTest::newRow("ampersand program") << "Copy & Paste Pro"
                                       << "https://korvel.example.com/download/copy-paste-pro";
    QTest::newRow("last program") << "Word Counter"
                                  << "https://korvel.example.com/download/word-counter";
}

void MoreSoftwarePageTest::downloadOpensLink()
{
    QFETCH(QString, name);
    QFETCH(QString, link);
    Fill();
    ClickRow(name);
    QVERIFY(Download()->isEnabled());
    QTest::mouseClick(Download(), Qt::LeftButton);
    // The fakes are new for each data row, so a size of one means that this single click opened
    // the link exactly once.
    QCOMPARE(fakes_->shell.opened.size(), std::size_t{1});
    QCOMPARE(fakes_->shell.opened.front().Target, link);
}

// IDs 1 and 2 have pictures although their links can't be opened, while "seven" is no number and
// gives none. Link and picture are thus judged separately.
void MoreSoftwarePageTest::onlyWebAddressesCanBeDownloaded_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("hasPicture");
    QTest::newRow("ftp") << "Ten Stars"
                         << "ftp://example.org/ten" << true;
    QTest::newRow("no link") << "Nine Stars"
                             << "-" << true;
    QTest::newRow("script, ID not a number") << "No Rating"
                                             << "javascript:alert(1)" << false;
}

void MoreSoftwarePageTest::onlyWebAddressesCanBeDownloaded()
{
    QFETCH(QString, name);
    QFETCH(QString, link);
    QFETCH(bool, hasPicture);
    MakePage(kProduct, kOddPrograms);
    Fill();
    // This row has a web address, so the button is enabled before the row under test is clicked.
    // The later check then shows that the selection switched it off, not that it was never on.
    ClickRow(QStringLiteral("Out Of Range"));
    QVERIFY(Icon()->pixmap().isNull()); // ID 99 has no picture
    QVERIFY(Download()->isEnabled());
    ClickRow(name);
    QVERIFY(Download()->isVisible());
    QVERIFY(!Download()->isEnabled());
    // The button keeps the link of the selected row even while disabled; only opening it is
    // refused.
    QCOMPARE(Download()->property("target").toString(), link);
    QCOMPARE(Icon()->pixmap().isNull(), !hasPicture);
    QTest::mouseClick(Download(), Qt::LeftButton);
    page_->openDownloadPage(); // even a direct call opens nothing but web addresses
    QCOMPARE(fakes_->shell.opened.size(), std::size_t{0});
}

void MoreSoftwarePageTest::headerClickSorts_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("by name from the start")
        << int(kProgramName) << 0 << QStringList{"Nine Stars", "No Rating", "Out Of Range", "Tamsel", "Ten Stars"};
    QTest::newRow("name again: descending")
        << int(kProgramName) << 1 << QStringList{"Ten Stars", "Tamsel", "Out Of Range", "No Rating", "Nine Stars"};
    // Compared as text, "10" would come before "4". As numbers the order is 0 for "x", 0, 4, 9 and
    // 10.
    QTest::newRow("rating: by number, no number as 0")
        << int(kRating) << 1 << QStringList{"No Rating", "Out Of Range", "Tamsel", "Nine Stars", "Ten Stars"};
    // The two rows with rating 0 keep their order when the direction changes: No Rating stays
    // ahead of Out Of Range instead of the list being simply reversed.
    QTest::newRow("rating twice: descending")
        << int(kRating) << 2 << QStringList{"Ten Stars", "Nine Stars", "Tamsel", "No Rating", "Out Of Range"};
}

void MoreSoftwarePageTest::headerClickSorts()
{
    QFETCH(int, column);
    QFETCH(int, clicks);
    QFETCH(QStringList, names);
    MakePage(kProduct, kOddPrograms);
    Fill();
    // Selected before sorting so that the checks at the end show the selection following the
    // program. Sorted by name, Tamsel moves from row 3 to row 1 when the order turns to
    // descending.
    ClickRow(QStringLiteral("Tamsel"));
    QHeaderView* header = Grid()->horizontalHeader();
    // Twenty pixels into the section keeps the click off its edge, where the header would take it
    // for a column resize.
    const QPoint caption(header->sectionViewportPosition(column) + 20, header->height() / 2);
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, caption);
    QCOMPARE(ShownNames(), names);
    QCOMPARE(NameLabel()->text(), QStringLiteral("Tamsel 1.0"));
    QCOMPARE(Grid()->selectionModel()->selectedRows().front().data().toString(), kProduct);
}

void MoreSoftwarePageTest::ratingShowsFilledStars()
{
    MakePage(kProduct, kOddPrograms);
    Fill();
    // Tamsel is rated 4 here and Nine Stars 9, which is drawn as five stars.
    const int four = FilledStarPixels(kProduct);
    const int five = FilledStarPixels(QStringLiteral("Nine Stars"));
    QVERIFY(four > 0);
    QCOMPARE(FilledStarPixels(QStringLiteral("Ten Stars")), five); // five stars at most
    // With s gold pixels per star both products are 20s, so the difference should be near zero;
    // the tolerance allows for stars that differ by a few pixels. If five is 200, the limit is 10:
    // four at 158 gives 790 against 800 and passes, 157 gives 785 and fails.
    QVERIFY2(std::abs(four * 5 - five * 4) <= five / 20, qPrintable(QString("%1 / %2").arg(four).arg(five)));
    QCOMPARE(FilledStarPixels(QStringLiteral("No Rating")), 0);
    QCOMPARE(FilledStarPixels(QStringLiteral("Out Of Range")), 0);
}

// Supplies main with the QApplication that widgets need. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MoreSoftwarePageTest)
#include "more_software_page_test.moc"
