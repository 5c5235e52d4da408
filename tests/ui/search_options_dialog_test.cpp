/*
 * Drives a real search options dialog with simulated clicks and key presses, then checks its
 * boxes, its layout and the SearchOptions it was built on. Each flag has one number, which the
 * helpers turn into either the option it stands for or the object name of its box, so a test can
 * compare the two sides in one loop. Tests change boxes, close the dialog and only then compare
 * the options, since storing is expected to happen on confirmation alone. The layout tests rebuild
 * the columns from the positions of the boxes. Every test creates its own options and dialog, so
 * none depends on another.
 */
#include "ui/dialogs/search_options_dialog.h"

#include "core/origin_categories.h"
#include "ui/dialogs/search_options_dialog_names.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <map>

namespace search_options_dialog_names = tamsel::ui::search_options_dialog_names;

using tamsel::SearchOptions;
using tamsel::ui::SearchOptionsDialog;

namespace {

// Flags numbered as one list: 0-123 the categories, then the gender flags and
// auto search.
constexpr int kBoyFlag = 124;
constexpr int kGirlFlag = 125;
constexpr int kBoyGirlFlag = 126;
constexpr int kAutoFlag = 127;
// One past the highest flag number, as loops run from 0 up to but not including it: 124 categories
// plus 4 single flags make 128. A new flag needs a number below this and a case in both switches
// below.
constexpr int kFlagCount = 128;

// Returns a reference, so callers can both read a flag and flip it in place. A number without its
// own case is used directly as an index into CategoryOn, so it must lie in 0-123.
bool& Flag(SearchOptions& options, int number)
{
    switch (number) {
    case kBoyFlag:
        return options.BoyOn;
    case kGirlFlag:
        return options.GirlOn;
    case kBoyGirlFlag:
        return options.BoyGirlOn;
    case kAutoFlag:
        return options.AutoSearch;
    default:
        return options.CategoryOn[static_cast<std::size_t>(number)];
    }
}

// The widget side of Flag: both switches must give a number the same meaning, or a box would be
// compared with another box's flag. Numbers without a case index the category table, so this
// relies on the table being in the same order as CategoryOn.
QString BoxNameOfFlag(int number)
{
    switch (number) {
    case kBoyFlag:
        return QLatin1String(search_options_dialog_names::kBoy);
    case kGirlFlag:
        return QLatin1String(search_options_dialog_names::kGirl);
    case kBoyGirlFlag:
        return QLatin1String(search_options_dialog_names::kBoyAndGirl);
    case kAutoFlag:
        return QLatin1String(search_options_dialog_names::kAutoSearch);
    default:
        const auto name = tamsel::OriginCategories()[static_cast<std::size_t>(number)].CheckBoxName;
        // The length is passed along because a view's data need not end in a null character.
        return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    }
}

// The box of the category shown as `caption`, named in the core's table.
QString CategoryBox(std::string_view caption)
{
    // A category's index doubles as its flag number: "African Name" is found at 0, and flag 0 then
    // gives the object name of that box.
    return BoxNameOfFlag(tamsel::FindCategoryByCaption(caption).value());
}

// Some categories off and the gender boxes mixed, so that a box bound to the
// wrong flag, or a button that touches the gender boxes, shows.
SearchOptions MixedOptions()
{
    SearchOptions options;
    // Turns off 0, 3, 6 and so on up to 123, so neighbouring categories differ and a box shifted
    // by one place is noticed.
    for (std::size_t i = 0; i < options.CategoryOn.size(); i += 3)
        options.CategoryOn[i] = false;
    // GirlOn keeps its default, so the three gender flags do not all agree.
    options.BoyOn = false;
    options.BoyGirlOn = false;
    options.AutoSearch = true;
    return options;
}

// Searches the whole widget tree below the dialog, so boxes inside a group are found too. Gives
// null when no check box has that name.
QCheckBox* Box(const SearchOptionsDialog& dialog, const QString& name)
{
    return dialog.findChild<QCheckBox*>(name);
}

void ClickBox(const SearchOptionsDialog& dialog, const QString& name)
{
    QCheckBox* box = Box(dialog, name);
    QVERIFY2(box != nullptr, qPrintable(name));
    // Clicks near the left edge, where the check mark is drawn. The default click position is the
    // centre of the widget, which in a wide box with a short caption can lie outside the part that
    // reacts to the mouse.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, box->height() / 2));
}

void ClickButton(const SearchOptionsDialog& dialog, const QString& name)
{
    auto* button = dialog.findChild<QPushButton*>(name);
    QVERIFY2(button != nullptr, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Takes the options by value because Flag needs an object it may modify. The box name is used as
// the failure message, so a mismatch among the 128 flags can be told apart. A failed check returns
// from this helper only, not from the calling test.
void VerifyBoxesShow(const SearchOptionsDialog& dialog, SearchOptions options)
{
    for (int number = 0; number < kFlagCount; ++number) {
        const QCheckBox* box = Box(dialog, BoxNameOfFlag(number));
        QVERIFY2(box != nullptr, qPrintable(BoxNameOfFlag(number)));
        QVERIFY2(box->isChecked() == Flag(options, number), qPrintable(BoxNameOfFlag(number)));
    }
}

// The category boxes of one column, top to bottom; columns counted from 0 by
// their distinct x positions, left to right.
std::vector<QCheckBox*> CategoryColumn(const SearchOptionsDialog& dialog, int column)
{
    // The map sorts its keys, so the columns come out from left to right whatever order the boxes
    // were added in. Boxes must share their exact x to count as one column.
    std::map<int, std::vector<QCheckBox*>> byX;
    for (int number = 0; number < tamsel::kCategoryCount; ++number) {
        if (QCheckBox* box = Box(dialog, BoxNameOfFlag(number)))
            byX[box->x()].push_back(box);
    }
    // A column that does not exist gives an empty list, since stepping past the end of the map
    // would be undefined.
    if (column >= static_cast<int>(byX.size()))
        return {};
    auto boxes = std::next(byX.begin(), column)->second;
    // Flag order is not screen order: Assyrian is 10 and Asian 11, yet Asian is shown first.
    // Sorting by y restores the order seen on screen.
    std::ranges::sort(boxes, {}, [](const QCheckBox* box) { return box->y(); });
    return boxes;
}

} // namespace

// QtTest runs the private slots as tests in the order declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row.
class SearchOptionsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void firstOpeningChecksEveryBoxButAutoSearch();
    void openingShowsEveryFlagAndOkKeepsThem();
    void clickingOneBoxThenOkFlipsOnlyItsFlag_data();
    void clickingOneBoxThenOkFlipsOnlyItsFlag();
    void categoryButtonsChangeOnlyCategoryBoxes_data();
    void categoryButtonsChangeOnlyCategoryBoxes();
    void onlyConfirmingStoresTheBoxes_data();
    void onlyConfirmingStoresTheBoxes();
    void everyCategoryBoxHasItsNameAndCaption();
    void columnsHoldTheCategoriesInCaptionOrder_data();
    void columnsHoldTheCategoriesInCaptionOrder();
    void everyCaptionFitsItsColumn();
    void categoryButtonsStandUnderTheSixthColumn_data();
    void categoryButtonsStandUnderTheSixthColumn();
    void windowIsAFixedModalDialog();
};

// Walks all check boxes found in the dialog instead of the flag list, so a box that has no flag
// number is checked as well.
void SearchOptionsDialogTest::firstOpeningChecksEveryBoxButAutoSearch()
{
    SearchOptions options;
    SearchOptionsDialog dialog(options);
    dialog.show();
    for (const QCheckBox* box : dialog.findChildren<QCheckBox*>())
        QVERIFY2(box->isChecked() == (box->objectName() != QLatin1String(search_options_dialog_names::kAutoSearch)),
                 qPrintable(box->objectName()));
}

void SearchOptionsDialogTest::openingShowsEveryFlagAndOkKeepsThem()
{
    // A separate copy is kept because the dialog may write to `options`; comparing that object
    // with itself would prove nothing.
    const SearchOptions mixed = MixedOptions();
    SearchOptions options = mixed;
    SearchOptionsDialog dialog(options);
    dialog.show();
    VerifyBoxesShow(dialog, mixed);
    ClickButton(dialog, QLatin1String(search_options_dialog_names::kOkButton));
    QCOMPARE(options, mixed);
}

// The expected numbers are written out rather than looked up, so an error in the table cannot
// confirm itself. The rows cover the ends of the list, a pair whose index and caption order
// differ, the step from column one to two (22 and 23) and each single flag.
void SearchOptionsDialogTest::clickingOneBoxThenOkFlipsOnlyItsFlag_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<int>("flag");
    QTest::newRow("first category, first column") << CategoryBox("African Name") << 0;
    QTest::newRow("Asian, shown before Assyrian") << CategoryBox("Asian Name") << 11;
    QTest::newRow("Assyrian, shown after Asian") << CategoryBox("Assyrian Name") << 10;
    QTest::newRow("end of first column") << CategoryBox("Burmese Name") << 22;
    QTest::newRow("top of second column") << CategoryBox("Cambodian Name") << 23;
    QTest::newRow("third column") << CategoryBox("Hebrew Name") << 52;
    QTest::newRow("fourth column") << CategoryBox("Polynesian Name") << 85;
    QTest::newRow("fifth column") << CategoryBox("Southern-Rhodensian Name") << 101;
    QTest::newRow("last category, sixth column") << CategoryBox("Zuni-Indian Name") << 123;
    QTest::newRow("boy") << search_options_dialog_names::kBoy << kBoyFlag;
    QTest::newRow("girl") << search_options_dialog_names::kGirl << kGirlFlag;
    QTest::newRow("boy and girl") << search_options_dialog_names::kBoyAndGirl << kBoyGirlFlag;
    QTest::newRow("auto search") << search_options_dialog_names::kAutoSearch << kAutoFlag;
}

void SearchOptionsDialogTest::clickingOneBoxThenOkFlipsOnlyItsFlag()
{
    QFETCH(QString, boxName);
    QFETCH(int, flag);
    SearchOptions options;
    SearchOptions expected = options;
    // Flips away from the default, so auto search is expected to go on while any other flag goes
    // off.
    Flag(expected, flag) = !Flag(expected, flag);
    {
        // The inner block destroys the dialog before the comparison, so the result has to be in
        // `options` and not just in the widgets.
        SearchOptionsDialog dialog(options);
        dialog.show();
        ClickBox(dialog, boxName);
        ClickButton(dialog, QLatin1String(search_options_dialog_names::kOkButton));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }
    QCOMPARE(options, expected);
    // A new dialog on the stored options must show the flipped flag. It is never shown, so its
    // boxes have to be set during construction.
    SearchOptionsDialog reopened(options);
    VerifyBoxesShow(reopened, expected);
}

void SearchOptionsDialogTest::categoryButtonsChangeOnlyCategoryBoxes_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Check None") << QStringList{search_options_dialog_names::kCheckNoneButton} << "none";
    QTest::newRow("Check All") << QStringList{search_options_dialog_names::kCheckAllButton} << "all";
    QTest::newRow("Invert Check") << QStringList{search_options_dialog_names::kInvertCheckButton} << "inverted";
    QTest::newRow("Invert Check twice") << QStringList{search_options_dialog_names::kInvertCheckButton,
                                                       search_options_dialog_names::kInvertCheckButton}
                                        << "unchanged";
    // Inverting has to start from what the boxes show now. Working from the stored options instead
    // would leave category 1, which began on, switched off and fail the "all" expected here.
    QTest::newRow("Check None, Invert Check")
        << QStringList{search_options_dialog_names::kCheckNoneButton, search_options_dialog_names::kInvertCheckButton}
        << "all";
    QTest::newRow("Check All, Check None")
        << QStringList{search_options_dialog_names::kCheckAllButton, search_options_dialog_names::kCheckNoneButton}
        << "none";
}

void SearchOptionsDialogTest::categoryButtonsChangeOnlyCategoryBoxes()
{
    QFETCH(QStringList, buttons);
    QFETCH(QString, expected);
    SearchOptions options = MixedOptions();
    SearchOptions wanted = options;
    // Each flag is computed from its own old value, and "none" matches no part, leaving false.
    // With "inverted", category 0 starts off and becomes true, while category 1 starts on and
    // becomes false. The gender and auto search flags keep their mixed values, which shows the
    // buttons leave them alone.
    for (bool& on : wanted.CategoryOn)
        on = expected == "all" || (expected == "inverted" && !on) || (expected == "unchanged" && on);
    SearchOptionsDialog dialog(options);
    dialog.show();
    for (const QString& button : buttons)
        ClickButton(dialog, button);
    VerifyBoxesShow(dialog, wanted);
    ClickButton(dialog, QLatin1String(search_options_dialog_names::kOkButton));
    QCOMPARE(options, wanted);
}

void SearchOptionsDialogTest::onlyConfirmingStoresTheBoxes_data()
{
    QTest::addColumn<QString>("closing");
    QTest::addColumn<bool>("stores");
    QTest::newRow("OK button") << "ok" << true;
    QTest::newRow("Return on a box") << "return" << true;
    QTest::newRow("close box") << "close" << false;
    QTest::newRow("Escape") << "escape" << false;
}

void SearchOptionsDialogTest::onlyConfirmingStoresTheBoxes()
{
    QFETCH(QString, closing);
    QFETCH(bool, stores);
    const SearchOptions before;
    SearchOptions changed = before;
    // Spells out the result of the clicks below: Boy off, auto search on, and only category 0 on.
    changed.BoyOn = false;
    changed.AutoSearch = true;
    changed.CategoryOn.fill(false);
    changed.CategoryOn[0] = true;
    SearchOptions options = before;
    SearchOptionsDialog dialog(options);
    dialog.show();
    ClickBox(dialog, QLatin1String(search_options_dialog_names::kBoy));
    ClickBox(dialog, QLatin1String(search_options_dialog_names::kAutoSearch));
    // Has to come before the click on the African box, which would otherwise be cleared again.
    // Starting from none, that click turns category 0 on.
    ClickButton(dialog, QLatin1String(search_options_dialog_names::kCheckNoneButton));
    ClickBox(dialog, CategoryBox("African Name"));
    if (closing == "ok")
        ClickButton(dialog, QLatin1String(search_options_dialog_names::kOkButton));
    else if (closing == "return")
        QTest::keyClick(Box(dialog, CategoryBox("African Name")), Qt::Key_Return);
    else if (closing == "close")
        dialog.close();
    else
        QTest::keyClick(&dialog, Qt::Key_Escape);
    // Rejected is also the result a dialog has before it is closed, so for the cancelling rows it
    // is this check that proves the dialog did close. In the "return" row, the final comparison
    // also fails if the key toggles the box it was sent to.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(stores ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(options, stores ? changed : before);
}

void SearchOptionsDialogTest::everyCategoryBoxHasItsNameAndCaption()
{
    SearchOptions options;
    SearchOptionsDialog dialog(options);
    const auto* group = dialog.findChild<QGroupBox*>(QLatin1String(search_options_dialog_names::kCategories));
    QVERIFY(group != nullptr);
    // The exact count rules out extra check boxes in the group, which the loop over the table
    // would not notice.
    QCOMPARE(group->findChildren<QCheckBox*>().size(), tamsel::kCategoryCount);
    for (const tamsel::OriginCategory& category : tamsel::OriginCategories()) {
        const QCheckBox* box = Box(dialog, BoxNameOfFlag(category.Index));
        QVERIFY2(box != nullptr, category.CheckBoxName.data());
        QCOMPARE(box->parentWidget(), group);
        QCOMPARE(box->text(), QString::fromLatin1(category.Caption.data(), qsizetype(category.Caption.size())));
    }
}

// Five columns of 23 and one of 9 add up to the 124 categories. The first and last captions also
// tie the columns together, as the row checks only compare neighbours within one column.
void SearchOptionsDialogTest::columnsHoldTheCategoriesInCaptionOrder_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("first") << 0 << 23 << "African Name"
                           << "Burmese Name";
    QTest::newRow("second") << 1 << 23 << "Cambodian Name"
                            << "Gaelic Name";
    QTest::newRow("third") << 2 << 23 << "German Name"
                           << "Maiden Name";
    QTest::newRow("fourth") << 3 << 23 << "Malay Name"
                            << "Samoan Name";
    QTest::newRow("fifth") << 4 << 23 << "Sanskrit Name"
                           << "Ugandan Name";
    QTest::newRow("sixth") << 5 << 9 << "Ukrainian Name"
                           << "Zuni-Indian Name";
}

void SearchOptionsDialogTest::columnsHoldTheCategoriesInCaptionOrder()
{
    QFETCH(int, column);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    SearchOptions options;
    SearchOptionsDialog dialog(options);
    const std::vector<QCheckBox*> boxes = CategoryColumn(dialog, column);
    // Must come before front() and back(), which are undefined on an empty list; a failed
    // comparison ends the test here.
    QCOMPARE(static_cast<int>(boxes.size()), count);
    QCOMPARE(boxes.front()->text(), first);
    QCOMPARE(boxes.back()->text(), last);
    for (std::size_t row = 1; row < boxes.size(); ++row) {
        // Rows are exactly 16 pixels apart. The strict text comparison below also rejects two
        // equal captions in a column.
        QCOMPARE(boxes[row]->y() - boxes[row - 1]->y(), 16);
        QVERIFY2(boxes[row - 1]->text() < boxes[row]->text(), qPrintable(boxes[row]->text()));
    }
    // Every column has to start at the same height as the first.
    QCOMPARE(boxes.front()->y(), CategoryColumn(dialog, 0).front()->y());
}

void SearchOptionsDialogTest::everyCaptionFitsItsColumn()
{
    SearchOptions options;
    SearchOptionsDialog dialog(options);
    dialog.show();
    const auto* group = dialog.findChild<QGroupBox*>(QLatin1String(search_options_dialog_names::kCategories));
    QVERIFY(group != nullptr);
    for (int column = 0; column < 6; ++column) {
        // The sixth column has no neighbour, so the width of the group is its limit. That works
        // because a box's x is measured from the group that holds it.
        const int nextColumnX = column < 5 ? CategoryColumn(dialog, column + 1).front()->x() : group->width();
        for (const QCheckBox* box : CategoryColumn(dialog, column)) {
            QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->text()));
            // right() is x + width - 1, so a box may touch the next column but not overlap it: x
            // 10 and width 100 give 109, which passes against 110.
            QVERIFY2(box->geometry().right() < nextColumnX, qPrintable(box->text()));
            QVERIFY2(box->fontMetrics().height() <= box->height(), qPrintable(box->text()));
        }
    }
}

void SearchOptionsDialogTest::categoryButtonsStandUnderTheSixthColumn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("above");
    QTest::newRow("Check All") << search_options_dialog_names::kCheckAllButton << "Check All"
                               << "";
    QTest::newRow("Check None") << search_options_dialog_names::kCheckNoneButton << "Check None"
                                << search_options_dialog_names::kCheckAllButton;
    QTest::newRow("Invert Check") << search_options_dialog_names::kInvertCheckButton << "Invert Check"
                                  << search_options_dialog_names::kCheckNoneButton;
}

void SearchOptionsDialogTest::categoryButtonsStandUnderTheSixthColumn()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, above);
    SearchOptions options;
    SearchOptionsDialog dialog(options);
    const auto* button = dialog.findChild<QPushButton*>(name);
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), caption);
    const std::vector<QCheckBox*> sixth = CategoryColumn(dialog, 5);
    // Positions are relative to the parent widget, so the comparisons below mean something only
    // when the button and the boxes share one.
    QCOMPARE(button->parentWidget(), sixth.back()->parentWidget());
    QCOMPARE(button->x(), sixth.back()->x());
    // back() is the lowest box of the column, so being below it means being below all of them.
    QVERIFY(button->y() > sixth.back()->geometry().bottom());
    QVERIFY(button->geometry().bottom() < button->parentWidget()->height());
    // A row that names no button above it skips this check.
    if (!above.isEmpty())
        QVERIFY(button->y() > dialog.findChild<QPushButton*>(above)->geometry().bottom());
}

void SearchOptionsDialogTest::windowIsAFixedModalDialog()
{
    SearchOptions options;
    SearchOptionsDialog dialog(options);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Search Options"));
    QVERIFY(dialog.isModal());
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(dialog.minimumSize(), QSize(888, 518));
    QCOMPARE(dialog.maximumSize(), QSize(888, 518));
    const auto* names = dialog.findChild<QGroupBox*>(QLatin1String(search_options_dialog_names::kGenders));
    const auto* categories = dialog.findChild<QGroupBox*>(QLatin1String(search_options_dialog_names::kCategories));
    const auto* autoSearch = Box(dialog, QLatin1String(search_options_dialog_names::kAutoSearch));
    const auto* ok = dialog.findChild<QPushButton*>(QLatin1String(search_options_dialog_names::kOkButton));
    // The pointers are used below, so a missing widget has to end the test here.
    QVERIFY(names && categories && autoSearch && ok);
    // A single & in a Qt caption marks a shortcut key, so it is doubled to show one. text()
    // returns the caption with both.
    QCOMPARE(Box(dialog, QLatin1String(search_options_dialog_names::kBoyAndGirl))->text(),
             QStringLiteral("Boy && Girl Name"));
    QVERIFY(autoSearch->x() > names->geometry().right());
    QVERIFY(autoSearch->geometry().bottom() < categories->y());
    QVERIFY(categories->y() > names->geometry().bottom());
    QVERIFY(ok->y() > categories->geometry().bottom());
    QVERIFY(ok->geometry().bottom() < dialog.height());
    // Integer halves are compared: with the dialog 888 wide the middle is 444, so a button 75 wide
    // would have to start at 407.
    QCOMPARE(ok->x() + ok->width() / 2, dialog.width() / 2);
}

// Supplies main() with a QApplication, which widgets need. The generated moc code is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(SearchOptionsDialogTest)
#include "search_options_dialog_test.moc"
