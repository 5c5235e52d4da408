/*
 * Turns the names typed into a box into a chart of births per year and a text summary, and copies
 * or saves that chart as a picture. Everything goes through showChart: it reads the box and the
 * two groups of choices afresh, looks each name up in the popularity table and replaces the
 * chart's lines, captions and message, the summary and the state of the picture buttons. No result
 * is kept elsewhere, so whatever changes an input must call showChart to be seen. The
 * constructor's steps depend on each other: controls, then choices, then signals and tab order,
 * and a first showChart for the empty page.
 */
#include "ui/pages/popularity_page.h"

#include "core/atomic_file.h"
#include "core/popularity_table.h"
#include "core/text_rules.h"
#include "ui/pages/popularity_page_names.h"
#include "ui/pictures/icons.h"
#include "ui/text_conversion.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/popularity_chart.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tamsel::ui {
namespace {

namespace names = popularity_page_names;

// Where each control stands.
namespace place {
constexpr QPoint kNamesLabel(16, 8);
constexpr QRect kNames(16, 24, 401, 21);
constexpr QRect kShowButton(424, 22, 145, 25);
constexpr QRect kBirths(16, 54, 72, 17);
constexpr QRect kShare(92, 54, 190, 17);
constexpr QRect kBoys(320, 54, 64, 17);
constexpr QRect kGirls(388, 54, 64, 17);
constexpr QRect kBoth(456, 54, 64, 17);
constexpr QRect kChart(16, 78, 553, 262);
constexpr QPoint kSummaryLabel(16, 344);
constexpr QRect kSummary(16, 360, 553, 97);
constexpr QRect kCopyButton(216, 461, 168, 30);
constexpr QRect kSaveButton(392, 461, 176, 30);
} // namespace place

// Five colours apart enough to tell five lines from each other.
const QColor kNameColours[PopularityPage::kMostNames] = {
    {31, 119, 180}, {214, 39, 40}, {44, 160, 44}, {255, 127, 14}, {148, 103, 189},
};

// The names of the box: comma-separated, blanks at the ends dropped, each
// once (letter case aside), empty ones skipped.
QStringList NamesOfBox(const QString& text)
{
    QStringList names;
    for (const QString& part : text.split(QLatin1Char(','))) {
        // Blanks are cut before the comparison, and the first spelling wins: "Anna, anna ,, Liam"
        // gives "Anna" and "Liam". The list is not cut to five here, so that showChart can tell
        // when there were more.
        const QString name = part.trimmed();
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

QRadioButton* PlaceChoice(QButtonGroup* group, QWidget* parent, const char* name, const QString& caption,
                          QRect geometry, int id)
{
    auto* button = Place(new QRadioButton(caption, parent), name, geometry);
    // The id is the value of the enum, which chosenMeasure and chosenSexes cast back.
    group->addButton(button, id);
    return button;
}

} // namespace

PopularityPage::PopularityPage(platform::Desktop& desktop, QWidget* parent) : QWidget(parent), desktop_(desktop)
{
    setObjectName(QLatin1String(names::kPage));
    setMinimumSize(kPageSize);
    createControls();
    createChoices();
    connectSignals();
    setUpTabOrder();
    // Puts the empty page into its proper state: the hint as the chart's message, and the picture
    // buttons disabled.
    showChart();
}

void PopularityPage::createControls()
{
    QLabel* label =
        PlaceLabel(this, names::kNamesLabel, tr("&Names (up to five, comma-separated) :"), place::kNamesLabel);
    names_ = Place(new QLineEdit(this), names::kNames, place::kNames);
    names_->setPlaceholderText(tr("e.g. Olivia, Liam"));
    // The label's Alt+N works only through its buddy. The marked letters N, C, M, P and V here and
    // H, R, Y, G and O of the choices are all different, so a new caption needs a letter of its
    // own.
    label->setBuddy(names_);
    showButton_ = Place(new QPushButton(tr("Show &Chart"), this), names::kShowButton, place::kShowButton);
    showButton_->setIcon(IconOf(Picture::Popularity));
    chart_ = Place(new PopularityChart(PopularityChart::Look::Full, this), names::kChart, place::kChart);
    chart_->setYears(PopularityFirstYear(), PopularityLastYear());
    QLabel* summaryLabel = PlaceLabel(this, names::kSummaryLabel, tr("Su&mmary :"), place::kSummaryLabel);
    summary_ = Place(new QPlainTextEdit(this), names::kSummary, place::kSummary);
    summary_->setReadOnly(true);
    // Lets Tab move on to the copy button, as setUpTabOrder lays it out.
    summary_->setTabChangesFocus(true);
    summaryLabel->setBuddy(summary_);
    copyButton_ = Place(new QPushButton(tr("Copy &Picture"), this), names::kCopyButton, place::kCopyButton);
    copyButton_->setIcon(IconOf(Picture::Copy));
    saveButton_ = Place(new QPushButton(tr("Sa&ve PNG..."), this), names::kSaveButton, place::kSaveButton);
    saveButton_->setIcon(IconOf(Picture::Save));
}

void PopularityPage::createChoices()
{
    // All five radio buttons have the page as their parent and would exclude each other; the two
    // groups make measure and sex independent choices.
    measures_ = new QButtonGroup(this);
    PlaceChoice(measures_, this, names::kBirths, tr("Birt&hs"), place::kBirths,
                static_cast<int>(PopularityMeasure::Births))
        ->setChecked(true);
    PlaceChoice(measures_, this, names::kShare, tr("Sha&re per million births"), place::kShare,
                static_cast<int>(PopularityMeasure::SharePerMillion));
    sexes_ = new QButtonGroup(this);
    PlaceChoice(sexes_, this, names::kBoys, tr("Bo&ys"), place::kBoys, static_cast<int>(SexChoice::Boys));
    PlaceChoice(sexes_, this, names::kGirls, tr("&Girls"), place::kGirls, static_cast<int>(SexChoice::Girls));
    PlaceChoice(sexes_, this, names::kBoth, tr("B&oth"), place::kBoth, static_cast<int>(SexChoice::Both))
        ->setChecked(true);
}

void PopularityPage::connectSignals()
{
    connect(names_, &QLineEdit::returnPressed, this, &PopularityPage::showChart);
    connect(showButton_, &QPushButton::clicked, this, &PopularityPage::showChart);
    // idClicked is emitted for the user's clicks only. Code that checks a button itself has to
    // call showChart afterwards.
    connect(measures_, &QButtonGroup::idClicked, this, &PopularityPage::showChart);
    connect(sexes_, &QButtonGroup::idClicked, this, &PopularityPage::showChart);
    connect(copyButton_, &QPushButton::clicked, this, &PopularityPage::copyPicture);
    connect(saveButton_, &QPushButton::clicked, this, &PopularityPage::savePicture);
}

void PopularityPage::setUpTabOrder()
{
    // Each group is represented by its checked button, so the choices must exist and be checked
    // before this runs. The loop links neighbours: eight widgets make seven pairs.
    QWidget* const order[] = {
        names_,      showButton_, measures_->checkedButton(), sexes_->checkedButton(), chart_, summary_,
        copyButton_, saveButton_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Goes through the text box, so that the user sees and can edit what is charted. Setting the text
// emits no returnPressed, hence the explicit call; the measure and sexes chosen stay as they are.
// A comma inside a name would split it in two.
void PopularityPage::showNames(const QStringList& names)
{
    names_->setText(names.join(QStringLiteral(", ")));
    showChart();
}

void PopularityPage::focusNameBox()
{
    names_->setFocus(Qt::OtherFocusReason);
}

QString PopularityPage::summary() const
{
    return summary_->toPlainText();
}

void PopularityPage::showChart()
{
    const QStringList names = NamesOfBox(names_->text());
    const PopularityMeasure measure = chosenMeasure();
    QList<ChartSeries> lines;
    QStringList summary, missing;
    // Names after the fifth are not looked up, so they never appear among the missing ones; a note
    // below the summary mentions the limit instead.
    for (const QString& name : names.mid(0, kMostNames)) {
        // A name that cannot be written in Windows-1252 is looked up with the key of an empty
        // text. The key is stored in a string of its own because the text it is made from is a
        // temporary that ends with this statement.
        const std::string key(PopularityKeyOf(FitsWindows1252(name) ? ToWindows1252(name) : std::string()));
        const std::vector<NamePopularity> records = RecordsFor(FindPopularity(key), chosenSexes());
        if (records.empty()) {
            missing.append(name);
            continue;
        }
        // The line is labelled with the spelling of the table, not with the one typed.
        const QString label = FromWindows1252(records.front().Name());
        // The colour follows the number of lines so far, not the place in the box: if the second
        // of three names has no records, the third gets the second colour. With at most five names
        // the index stays within the five colours.
        lines.append(SeriesOf(records, measure, label, kNameColours[lines.size()]));
        for (const NamePopularity& record : records)
            summary.append(SummaryOf(record));
    }
    if (!missing.isEmpty())
        summary.append(tr("No U.S. records of %1.").arg(missing.join(QStringLiteral(", "))));
    if (names.size() > kMostNames)
        summary.append(tr("The chart shows the first five names."));
    chart_->setFractionalValues(measure == PopularityMeasure::SharePerMillion);
    chart_->setValueCaption(measure == PopularityMeasure::Births ? tr("Births per year")
                                                                 : tr("Per million births of the year"));
    chart_->setSeries(lines);
    // Tells an empty box from names without records.
    chart_->setMessage(names.isEmpty() ? tr("Type up to five names above and press Enter.")
                                       : tr("No U.S. records of these names."));
    summary_->setPlainText(summary.join(QLatin1Char('\n')));
    // Without a line there is no chart worth copying or saving.
    copyButton_->setEnabled(!lines.isEmpty());
    saveButton_->setEnabled(!lines.isEmpty());
}

// Copying and saving both take the picture from here, so they give the same image.
QImage PopularityPage::chartPicture() const
{
    return chart_->picture(chart_->size(), 2.0);
}

void PopularityPage::copyPicture()
{
    QApplication::clipboard()->setImage(chartPicture());
}

void PopularityPage::savePicture()
{
    const QString path =
        desktop_.dialogs.AskPictureSavePath(this, QDir::home().filePath(QStringLiteral("Popularity.png")));
    if (path.isEmpty())
        return;
    // The PNG is made in memory, so the file is written in one go from finished bytes. `bytes` is
    // declared before the buffer that writes into it and so outlives it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    chartPicture().save(&buffer, "PNG");
    const FileError error = WriteFileAtomically(ToUtf8(path), bytes.toStdString());
    // A set FileError holds the reason, which is shown to the user; success is silent.
    if (error)
        desktop_.messageBoxes.Error(this, FromUtf8(*error));
}

PopularityMeasure PopularityPage::chosenMeasure() const
{
    // checkedId would be -1 with nothing checked, but createChoices checks one button in each
    // group, and an exclusive group keeps one checked.
    return static_cast<PopularityMeasure>(measures_->checkedId());
}

SexChoice PopularityPage::chosenSexes() const
{
    return static_cast<SexChoice>(sexes_->checkedId());
}

} // namespace tamsel::ui
