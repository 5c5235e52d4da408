/*
 * Drives the contributor page as a user does: it is filled through a scratch file it writes
 * itself, rows, headers and buttons are clicked, and the grid, the panel and the fake shell are
 * compared with what should follow. A page starts empty, so a test calls Fill before it clicks a
 * row. The expected names, links and contributions are written out here and must agree with the
 * list ContributorLines gives; one test puts a list of its own in its place through MakePage.
 */
#include "fake_desktop.h"
#include "find_child.h"
#include "platform/scratch_folder.h"
#include "ui/pages/contributor_page.h"
#include "ui/pages/contributor_page_names.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <array>
#include <memory>
#include <vector>

namespace contributor_page_names = tamsel::ui::contributor_page_names;

using tamsel::test::FakeDesktop;
using tamsel::ui::ContributorPage;

namespace {

// Index i means the same link here, in Targets and in Button(i), so a button that is added or
// moved must change in all of them.
const char* const kButtonNames[] = {contributor_page_names::kWebsiteButton, contributor_page_names::kFacebookButton,
                                    contributor_page_names::kTwitterButton, contributor_page_names::kGooglePlusButton};
// What the page shows for a missing link. VerifyPanel also reads it as a sign that the button must
// be disabled.
const QString kNone = QStringLiteral("-");

// The four targets in the order of the buttons above.
using Targets = std::array<QString, 4>;

const Targets kBjornLinks = {"https://aasheim.example.net/", "https://facebook.example.com/bjorn.aasheim",
                             "https://twitter.example.com/baasheim", "https://plus.google.example.com/+BjornAasheim"};
const Targets kKwameLinks = {"https://mensah-reviews.example.org/", "https://facebook.example.com/kwame.mensah",
                             "https://twitter.example.com/kmensah", "https://plus.google.example.com/+KwameMensah"};
const Targets kLuciaLinks = {kNone, "https://facebook.example.com/lucia.ferraro", kNone, kNone};
const Targets kHannaLinks = {kNone, "https://facebook.example.com/hanna.kowalczyk", kNone, kNone};

QString Bjorn()
{
    // The letter is an escape so that the text does not depend on the encoding this source is read
    // in.
    return QStringLiteral("Bj\u00F8rn Aasheim");
}

// A list whose links are all kinds of text that must never reach the shell.
constexpr std::u16string_view kOddLinks[] = {
    u"Plain Ftp\tftp://example.org/\tfile:///etc/passwd\tjavascript:alert(1)\t/usr/bin/xterm\tOdd links.",
    u"Almost\thttps://\thttp://example.org/ok\tmailto:a@example.org\t https://example.org\tHalf right.",
    u"Short Line\thttp://short.example.org",
};

} // namespace

// Makes Targets known to Qt's meta-type system, so that a table column can hold it. The macro has
// to stand outside the namespaces.
Q_DECLARE_METATYPE(Targets)

class ContributorPageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and for a test with a table
    // once per row, so no row sees the page of another.
    void init();
    void cleanup();

    void startsEmptyWithButtonsDisabled();
    void fillWritesUnicodeFileAndLoadsIt();
    void secondFillRewritesNothing();
    void emptyTemporaryFolderFallsBackToSystemOne();
    void writeFailureLeavesGridEmptyUntilNextFill_data();
    void writeFailureLeavesGridEmptyUntilNextFill();

    void selectionShowsContributor_data();
    void selectionShowsContributor();
    void currentOfSeveralSelectedRowsIsShown();
    void selectingNothingEmptiesPanel();
    void enabledButtonsOpenTheirTargets_data();
    void enabledButtonsOpenTheirTargets();
    void onlyWebAddressesEnableButtons_data();
    void onlyWebAddressesEnableButtons();

    void headerClickSortsAlphabetically_data();
    void headerClickSortsAlphabetically();
    void supportButtonAsksForSupportPage();

private:
    template <typename Widget> Widget* Control(const char* name) const
    {
        // Searches the page of the moment: after another MakePage the same call finds the control
        // of the new page.
        return tamsel::test::Child<Widget>(page_.get(), name);
    }
    QTableView* Grid() const { return Control<QTableView>(contributor_page_names::kGrid); }
    // Row numbers are those of the grid's own model, so after a sort they follow the order on the
    // screen.
    QAbstractItemModel* Rows() const { return Grid()->model(); }
    QLabel* Name() const { return Control<QLabel>(contributor_page_names::kName); }
    QPlainTextEdit* Contribution() const { return Control<QPlainTextEdit>(contributor_page_names::kContribution); }
    QToolButton* Button(std::size_t i) const { return Control<QToolButton>(kButtonNames[i]); }
    // The slash at the end is needed: the test of failed writes puts the name of a bad folder
    // straight behind it.
    QString GoodFolder() const { return folder_->path() + u'/'; }
    QString ScratchFile() const
    {
        // Where the page is expected to write while its temporary folder is folder_; it must be
        // built from the same folder name the program uses.
        return QDir(folder_->filePath(tamsel::platform::ScratchFolderName())).filePath("Contributor.txt");
    }

    void MakePage(std::span<const std::u16string_view> lines);
    void Fill() const;
    int RowOf(const QString& name) const;
    QString Cell(const QString& name, int column) const;
    void ClickRow(const QString& name, Qt::KeyboardModifiers modifiers = {}) const;
    void VerifyPanel(const QString& name, const QString& contribution, const Targets& targets) const;

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<FakeDesktop> fakes_;
    std::unique_ptr<ContributorPage> page_;
};

void ContributorPageTest::MakePage(std::span<const std::u16string_view> lines)
{
    // Replaces the page made before, if there is one, so pointers to the old page's controls must
    // not be used after this.
    page_ = std::make_unique<ContributorPage>(fakes_->desktop, nullptr, lines);
    page_->resize(585, 500);
    page_->show();
    // The tests click at positions inside the grid, so the page must be laid out and exposed
    // first. A failed check returns from this method only, not from the test that called it.
    QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
}

void ContributorPageTest::Fill() const
{
    // fillIfEmpty returns a text when it fails and nothing when it succeeds. Fill is for tests
    // that count on success; those that expect an error call fillIfEmpty themselves.
    const std::optional<QString> error = page_->fillIfEmpty();
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
}

int ContributorPageTest::RowOf(const QString& name) const
{
    for (int row = 0; row < Rows()->rowCount(); ++row) {
        if (Rows()->index(row, 0).data().toString() == name)
            return row;
    }
    // Ends the whole program, so callers can use the row without checking it.
    qFatal("%s is not in the grid", qPrintable(name));
}

QString ContributorPageTest::Cell(const QString& name, int column) const
{
    // The row is looked up by name at each call, so the answer does not depend on how the grid is
    // sorted.
    return Rows()->index(RowOf(name), column).data().toString();
}

void ContributorPageTest::ClickRow(const QString& name, Qt::KeyboardModifiers modifiers) const
{
    const QModelIndex cell = Rows()->index(RowOf(name), 0);
    // visualRect gives a place in the visible part of the grid, so a row out of sight has to be
    // scrolled in first. The click goes to the viewport, where an item view takes its mouse
    // events.
    Grid()->scrollTo(cell);
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, modifiers, Grid()->visualRect(cell).center());
}

void ContributorPageTest::VerifyPanel(const QString& name, const QString& contribution, const Targets& targets) const
{
    QCOMPARE(Name()->text(), name);
    QCOMPARE(Contribution()->toPlainText(), contribution);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        QCOMPARE(Button(i)->property("target").toString(), targets[i]);
        // The property and the state must agree: for a contributor with just the second link,
        // button 1 is enabled and 0, 2 and 3 hold a dash and are disabled.
        QCOMPARE(Button(i)->isEnabled(), targets[i] != kNone);
    }
}

void ContributorPageTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    fakes_ = std::make_unique<FakeDesktop>();
    // Set before any fill, so that the scratch file lands in the folder of this test and goes away
    // with it.
    fakes_->folders.temporaryFolder = GoodFolder();
    MakePage(tamsel::ui::ContributorLines());
}

void ContributorPageTest::cleanup()
{
    // The page goes first because it was built on the fakes, and the folder last, when no page is
    // left to write into it.
    page_.reset();
    fakes_.reset();
    folder_.reset();
}

void ContributorPageTest::startsEmptyWithButtonsDisabled()
{
    QCOMPARE(Rows()->rowCount(), 0);
    QCOMPARE(Name()->text(), kNone);
    QCOMPARE(Name()->textFormat(), Qt::PlainText);
    QVERIFY(Contribution()->isReadOnly());
    for (std::size_t i = 0; i < std::size(kButtonNames); ++i) {
        QVERIFY(!Button(i)->isEnabled());
        QCOMPARE(Button(i)->size(), QSize(32, 32));
    }
    const QStringList captions = {"Name", "Website", "Facebook", "Twitter", "Google Plus", "Contribution"};
    // Five widths for six captions: the sixth column, the contribution, is hidden, and its text is
    // read in the panel instead.
    const int widths[] = {184, 120, 75, 75, 75};
    for (int column = 0; column < captions.size(); ++column)
        QCOMPARE(Rows()->headerData(column, Qt::Horizontal).toString(), captions[column]);
    for (int column = 0; column < 5; ++column) {
        QVERIFY(!Grid()->isColumnHidden(column));
        QCOMPARE(Grid()->columnWidth(column), widths[column]);
    }
    QVERIFY(Grid()->isColumnHidden(5));
    QVERIFY(Grid()->showGrid());
    QCOMPARE(Grid()->selectionBehavior(), QAbstractItemView::SelectRows);
    // The tests that add and take away rows with Ctrl depend on this mode.
    QCOMPARE(Grid()->selectionMode(), QAbstractItemView::ExtendedSelection);
}

void ContributorPageTest::fillWritesUnicodeFileAndLoadsIt()
{
    Fill();
    QCOMPARE(Rows()->rowCount(), 4);
    QCOMPARE(Cell(Bjorn(), 1), kBjornLinks[0]);
    QCOMPARE(Cell(QStringLiteral("Lucia Ferraro"), 5), QStringLiteral("Donated \u20AC5 on 12 March 2015."));
    QCOMPARE(Cell(QStringLiteral("Hanna Kowalczyk"), 3), kNone);

    QFile file(ScratchFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The raw bytes are checked, not a decoded text, so that the encoding itself is pinned down: a
    // byte order mark, then the low byte of each unit first.
    QVERIFY(bytes.startsWith("\xFF\xFE"));
    // The length is given because the bytes contain zeros, at which a plain literal would be cut
    // off.
    QVERIFY(bytes.endsWith(QByteArray("\r\0\n\0", 4)));
    // U+20AC is stored as AC 20 and, in the next line, U+00F8 as F8 00.
    QVERIFY(bytes.contains(QByteArray("\xAC\x20", 2)));        // euro sign
    QVERIFY(bytes.contains(QByteArray("j\0\xF8\0r\0", 6)));    // o with stroke
    QVERIFY(bytes.contains(QByteArray("5\0\x20\0o\0n\0", 8))); // "5 on" as UTF-16 little-endian
    // One line end for each of the four rows, the last row included, as the end of the file
    // checked above shows.
    QCOMPARE(bytes.count(QByteArray("\r\0\n\0", 4)), 4);
}

void ContributorPageTest::secondFillRewritesNothing()
{
    Fill();
    const QString name = Rows()->index(0, 0).data().toString();
    // With the file gone, its absence after the second fill proves that nothing was written again;
    // had it stayed, a rewrite would go unnoticed.
    QVERIFY(QFile::remove(ScratchFile()));
    Fill();
    QVERIFY(!QFile::exists(ScratchFile()));
    QCOMPARE(Rows()->rowCount(), 4);
    QCOMPARE(Rows()->index(0, 0).data().toString(), name);
}

void ContributorPageTest::emptyTemporaryFolderFallsBackToSystemOne()
{
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(folder_->path()));
    // Where the fallback does not follow TMPDIR, the page would write outside the test's folder,
    // so the test is skipped and the variable put back.
    if (QDir(tamsel::platform::FallbackTemporaryFolder()) != QDir(folder_->path())) {
        qputenv("TMPDIR", previous);
        QSKIP("this system's fallback temporary folder is a fixed one, not $TMPDIR");
    }
    fakes_->folders.temporaryFolder.clear();
    const std::optional<QString> error = page_->fillIfEmpty();
    // Put back before the first check: a failed QVERIFY2 leaves the function at once, and the
    // tests after it would run with the changed variable.
    qputenv("TMPDIR", previous);
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    QVERIFY(QFile::exists(ScratchFile()));
    QCOMPARE(Rows()->rowCount(), 4);
}

void ContributorPageTest::writeFailureLeavesGridEmptyUntilNextFill_data()
{
    QTest::addColumn<QString>("badFolder");
    // This row counts on the page not making the folders above its scratch folder.
    QTest::newRow("missing folder") << QStringLiteral("missing/");
    QTest::newRow("folder is a file") << QStringLiteral("plain.txt/");
}

void ContributorPageTest::writeFailureLeavesGridEmptyUntilNextFill()
{
    QFETCH(QString, badFolder);
    // The plain file for the second row: no folder can be made below a file, whatever the rights,
    // so that case fails for root too.
    QFile plain(folder_->filePath(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    fakes_->folders.temporaryFolder = GoodFolder() + badFolder;

    const std::optional<QString> error = page_->fillIfEmpty();
    QVERIFY(error.has_value());
    // The message must name the full place that failed. Both folder parts end in a slash, so the
    // three pieces join into one path as they are.
    QVERIFY2(error->contains(GoodFolder() + badFolder + tamsel::platform::ScratchFolderName()), qPrintable(*error));
    QCOMPARE(Rows()->rowCount(), 0);

    // The same page is filled again: a failed fill must not make it count as filled.
    fakes_->folders.temporaryFolder = GoodFolder();
    Fill();
    QCOMPARE(Rows()->rowCount(), 4);
}

void ContributorPageTest::selectionShowsContributor_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("contribution");
    QTest::addColumn<Targets>("targets");
    QTest::newRow("all links, o with stroke")
        << Bjorn() << "Reviewed Tamsel on four software sites in November 2015." << kBjornLinks;
    QTest::newRow("all links") << "Kwame Mensah"
                               << "Wrote three reviews of Tamsel between June and August 2015." << kKwameLinks;
    QTest::newRow("Facebook only, euro sign")
        << "Lucia Ferraro" << QStringLiteral("Donated \u20AC5 on 12 March 2015.") << kLuciaLinks;
    QTest::newRow("Facebook only") << "Hanna Kowalczyk" << QStringLiteral("Donated \u20AC20 on 2 October 2015.")
                                   << kHannaLinks;
}

void ContributorPageTest::selectionShowsContributor()
{
    QFETCH(QString, name);
    QFETCH(QString, contribution);
    QFETCH(Targets, targets);
    Fill();
    // What the panel shows in the end has then replaced another person's data, the states of the
    // buttons included.
    ClickRow(name == Bjorn() ? QStringLiteral("Lucia Ferraro") : Bjorn()); // a different contributor first
    ClickRow(name);
    VerifyPanel(name, contribution, targets);
}

void ContributorPageTest::currentOfSeveralSelectedRowsIsShown()
{
    Fill();
    ClickRow(Bjorn());
    // A Ctrl-click adds the row and makes it the current one, so the panel has to follow the
    // latest click and not the first selected row.
    ClickRow(QStringLiteral("Hanna Kowalczyk"), Qt::ControlModifier);
    QCOMPARE(Grid()->selectionModel()->selectedRows().size(), 2);
    VerifyPanel(QStringLiteral("Hanna Kowalczyk"), QStringLiteral("Donated \u20AC20 on 2 October 2015."), kHannaLinks);

    ClickRow(QStringLiteral("Hanna Kowalczyk"), Qt::ControlModifier); // deselected: the other one remains
    // The row just taken out stays the current one in Qt, so the panel cannot go by the current
    // row alone here.
    VerifyPanel(Bjorn(), QStringLiteral("Reviewed Tamsel on four software sites in November 2015."), kBjornLinks);
}

void ContributorPageTest::selectingNothingEmptiesPanel()
{
    Fill();
    ClickRow(QStringLiteral("Kwame Mensah"));
    // Takes the only selected row out again, which leaves a current row but no selection.
    ClickRow(QStringLiteral("Kwame Mensah"), Qt::ControlModifier);
    QVERIFY(!Grid()->selectionModel()->hasSelection());
    // The name is empty here, whereas a page on which no row was ever clicked shows a dash.
    VerifyPanel(QString(), QString(), {kNone, kNone, kNone, kNone});
    for (std::size_t i = 0; i < std::size(kButtonNames); ++i) {
        // The buttons are disabled and clicked all the same: none may open the link of the
        // contributor shown before.
        QTest::mouseClick(Button(i), Qt::LeftButton);
        QCOMPARE(fakes_->shell.opened.size(), std::size_t{0});
    }
}

void ContributorPageTest::enabledButtonsOpenTheirTargets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Targets>("targets");
    QTest::newRow("all four links") << Bjorn() << kBjornLinks;
    QTest::newRow("Facebook only") << "Hanna Kowalczyk" << kHannaLinks;
}

void ContributorPageTest::enabledButtonsOpenTheirTargets()
{
    QFETCH(QString, name);
    QFETCH(Targets, targets);
    Fill();
    ClickRow(name);
    std::vector<QString> expected;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Disabled buttons are clicked too, so the row with one link expects one opening from four
        // clicks. The openings are expected in the order of the clicks.
        QTest::mouseClick(Button(i), Qt::LeftButton);
        if (targets[i] != kNone)
            expected.push_back(targets[i]);
    }
    QCOMPARE(fakes_->shell.opened.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(fakes_->shell.opened[i].Target, expected[i]);
    }
}

void ContributorPageTest::onlyWebAddressesEnableButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Targets>("targets");
    // The one target of the row that may be opened, or empty when there is none.
    QTest::addColumn<QString>("opened");
    QTest::newRow("other schemes and a path")
        << "Plain Ftp" << Targets{"ftp://example.org/", "file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm"}
        << QString();
    // Just the second target passes: the first has no host, the third is a mail address and the
    // fourth starts with a blank.
    QTest::newRow("no host, blank in front")
        << "Almost" << Targets{"https://", "http://example.org/ok", "mailto:a@example.org", " https://example.org"}
        << "http://example.org/ok";
    // The line ends after its second field, and the links it lacks are empty texts, not dashes.
    QTest::newRow("missing fields") << "Short Line" << Targets{"http://short.example.org", "", "", ""}
                                    << "http://short.example.org";
}

void ContributorPageTest::onlyWebAddressesEnableButtons()
{
    QFETCH(QString, name);
    QFETCH(Targets, targets);
    QFETCH(QString, opened);
    // Takes the place of the page init made, so it has to come before Fill.
    MakePage(kOddLinks);
    Fill();
    ClickRow(name);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // A target that may not be opened is still kept unchanged in the property; what it loses
        // is the enabled button.
        QCOMPARE(Button(i)->property("target").toString(), targets[i]);
        QCOMPARE(Button(i)->isEnabled(), targets[i] == opened && !opened.isEmpty());
        page_->openLink(Button(i)); // even a direct call opens nothing but web addresses
    }
    // openLink was called once per button, so a row with one good target leaves a single entry.
    QCOMPARE(fakes_->shell.opened.size(), opened.isEmpty() ? 0u : 1u);
    if (!opened.isEmpty())
        QCOMPARE(fakes_->shell.opened.front().Target, opened);
}

void ContributorPageTest::headerClickSortsAlphabetically_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("names");
    // The order of the list differs from both sorted orders, so a grid that ignored the clicks
    // would fail the second and third rows.
    QTest::newRow("list order before sorting")
        << 0 << QStringList{Bjorn(), "Lucia Ferraro", "Kwame Mensah", "Hanna Kowalczyk"};
    QTest::newRow("first click ascending")
        << 1 << QStringList{Bjorn(), "Hanna Kowalczyk", "Kwame Mensah", "Lucia Ferraro"};
    QTest::newRow("second click descending")
        << 2 << QStringList{"Lucia Ferraro", "Kwame Mensah", "Hanna Kowalczyk", Bjorn()};
}

void ContributorPageTest::headerClickSortsAlphabetically()
{
    QFETCH(int, clicks);
    QFETCH(QStringList, names);
    Fill();
    ClickRow(QStringLiteral("Kwame Mensah"));
    QHeaderView* header = Grid()->horizontalHeader();
    // A point inside the first caption and away from the edges of its section, where a press would
    // resize the column and not sort.
    const QPoint nameCaption(header->sectionViewportPosition(0) + 20, header->height() / 2);
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameCaption);
    QStringList shown;
    for (int row = 0; row < Rows()->rowCount(); ++row)
        shown << Rows()->index(row, 0).data().toString();
    QCOMPARE(shown, names);
    // The selection moves with its row.
    QCOMPARE(Grid()->selectionModel()->selectedRows().size(), 1);
    // selectedRows() gives the cells of column 0, so the data is the name.
    QCOMPARE(Grid()->selectionModel()->selectedRows().front().data().toString(), QStringLiteral("Kwame Mensah"));
    QCOMPARE(Name()->text(), QStringLiteral("Kwame Mensah"));
}

void ContributorPageTest::supportButtonAsksForSupportPage()
{
    // The spy must exist before the click, as it counts just what is emitted while it listens. The
    // page merely asks for the support page; showing it is left to whoever receives the signal.
    QSignalSpy spy(page_.get(), &ContributorPage::supportRequested);
    auto* button = Control<QPushButton>(contributor_page_names::kSupportButton);
    QCOMPARE(button->text(), QStringLiteral("How to Support Us?"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
}

QTEST_MAIN(ContributorPageTest)
#include "contributor_page_test.moc"
