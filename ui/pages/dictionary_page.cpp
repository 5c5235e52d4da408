#include "ui/pages/dictionary_page.h"

#include "core/count_caption.h"
#include "core/name_tables.h"
#include "core/repeated_names.h"
#include "core/text_file.h"
#include "ui/widgets/column_list_view.h"
#include "ui/pictures/icons.h"
#include "ui/widgets/meaning_view.h"
#include "ui/widgets/name_list_model.h"
#include "ui/pages/page_controls.h"
#include "ui/text_conversion.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace tamsel::ui {
namespace {

// The page is a fixed layout 585 pixels wide; the copy button ends at y 491.
constexpr QSize kPageSize(585, 499);
constexpr int kCountLabelRight = 571;
constexpr int kCountLabelTop = 80;
constexpr int kStartColumns = 3;
const char* const kSameFile = "Same.txt";

} // namespace

DictionaryPage::DictionaryPage(SearchOptions& options, platform::Desktop& desktop, QWidget* parent)
    : QWidget(parent), options_(options), desktop_(desktop), names_(new NameListModel(this))
{
    setObjectName(QStringLiteral("shtTamsel"));
    setMinimumSize(kPageSize);
    CreateSearchControls();
    CreateMethodControls();
    CreateColumnControls();
    CreateResultControls();
    ConnectHandlers();
    SetTabOrder();
}

void DictionaryPage::CreateSearchControls()
{
    label1_ = MakeLabel(this, "Label1", tr("&Name to Search :"), {16, 8});
    find_ = Place(new QLineEdit(this), "Find", {16, 24, 136, 21});
    QPalette colours = find_->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    find_->setPalette(colours);
    label1_->setBuddy(find_);
    fFind_ = Place(new QPushButton(tr("Sear&ch"), this), "FFind", {16, 48, 136, 25});
    button4_ = Place(new QPushButton(this), "Button4", {160, 24, 31, 25});
    button4_->setToolTip(tr("Search Options"));
    fFind_->setIcon(IconOf(Picture::Search));
    button4_->setIcon(IconOf(Picture::Options));
}

void DictionaryPage::CreateMethodControls()
{
    MakeLabel(this, "Label2", tr("Search Method :"), {264, 8});
    exact_ = Place(new QRadioButton(tr("Exac&t"), this), "Exact", {264, 24, 64, 17});
    related_ = Place(new QRadioButton(tr("Relate&d"), this), "Related", {328, 24, 84, 17});
    contain_ = Place(new QRadioButton(tr("Containing Te&xt"), this), "Contain", {264, 41, 148, 17});
    exact_->setChecked(true);
}

void DictionaryPage::CreateColumnControls()
{
    QLabel* label3 = MakeLabel(this, "Label3", tr("Num&ber of Column :"), {416, 8});
    const CountChooser columns =
        MakeCountChooser(this, "UDT", "UD", {448, 24, 33, 21}, 0, ColumnListView::kMaxColumns, kStartColumns);
    udt_ = columns.box;
    ud_ = columns.arrows;
    label3->setBuddy(ud_);
}

void DictionaryPage::CreateResultControls()
{
    QLabel* label4 = MakeLabel(this, "Label4", tr("Name(s) &Found :"), {16, kCountLabelTop});
    lblTotal_ = MakeLabel(this, "lblTotal", QStringLiteral("[ 0 ] "), {0, kCountLabelTop});
    lblTotal_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceCountLabel();
    list_ = Place(new ColumnListView(this), "List", {16, 96, 553, 241});
    list_->setModel(names_);
    list_->SetColumnCount(kStartColumns);
    label4->setBuddy(list_);
    label5_ = MakeLabel(this, "Label5", tr("Name &Meaning :"), {16, 344});
    mean_ = Place(new MeaningView(this), "Mean", {16, 360, 553, 97});
    label5_->setBuddy(mean_);
    button1_ = Place(new QPushButton(tr("Copy &to Clipboard"), this), "Button1", {384, 461, 184, 30});
    button1_->setIcon(IconOf(Picture::Copy));
}

void DictionaryPage::ConnectHandlers()
{
    find_->installEventFilter(this);
    label1_->installEventFilter(this);
    label5_->installEventFilter(this);
    lblTotal_->installEventFilter(this);
    connect(find_, &QLineEdit::textChanged, this, &DictionaryPage::FindChange);
    connect(fFind_, &QPushButton::clicked, this, &DictionaryPage::FFindClick);
    connect(button4_, &QPushButton::clicked, this, &DictionaryPage::searchOptionsRequested);
    connect(ud_, &QSpinBox::valueChanged, this, &DictionaryPage::UDClick);
    // Selection rather than current item: a mouse press moves the current
    // item before it selects it.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &DictionaryPage::ListClick);
    connect(button1_, &QPushButton::clicked, this, &DictionaryPage::Button1Click);
}

void DictionaryPage::SetTabOrder()
{
    QWidget* const order[] = {find_, fFind_, exact_, related_, contain_, udt_, ud_, list_, button1_, mean_, button4_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void DictionaryPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitLabels();
}

bool DictionaryPage::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == find_ && type == QEvent::KeyPress)
        return FindKeyPress(static_cast<QKeyEvent*>(event)->key());
    if (type == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == label1_)
            Label1DblClick();
        else if (watched == label5_)
            CheckSame();
    }
    if (watched == lblTotal_ && type == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && lblTotal_->rect().contains(mouse->position().toPoint()))
            CountWord();
    }
    return QWidget::eventFilter(watched, event);
}

bool DictionaryPage::FindKeyPress(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        FFindClick();
        return true;
    case Qt::Key_Escape:
        find_->clear();
        return true;
    default:
        return false;
    }
}

void DictionaryPage::FFindClick()
{
    mean_->Clear();
    // The dictionary is 8-bit text: a character outside its code page
    // cannot stand in any name or meaning.
    const QString text = find_->text();
    names_->SetNames(FitsWindows1252(text) ? Search(ToWindows1252(text), ChosenMethod(), options_)
                                           : std::vector<std::string_view>{});
    CountWord();
    if (names_->rowCount() > 0)
        list_->setCurrentIndex(names_->index(0)); // selecting it runs ListClick
}

void DictionaryPage::FindChange()
{
    if (options_.AutoSearch)
        FFindClick();
}

void DictionaryPage::Label1DblClick()
{
    find_->setText(FromWindows1252(kListEverythingCode));
}

void DictionaryPage::CountWord()
{
    lblTotal_->setText(QString::fromStdString(CountCaption(static_cast<std::size_t>(names_->rowCount()))));
    PlaceCountLabel();
}

void DictionaryPage::UDClick()
{
    list_->SetColumnCount(ud_->value());
}

void DictionaryPage::ListClick()
{
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    if (const TNameEntry* entry = FindEntryOfName(names_->NameAt(selected.first().row())))
        mean_->ShowMeaning(entry->Meaning);
    else
        mean_->Check();
}

void DictionaryPage::Button1Click()
{
    mean_->CopyAll();
}

void DictionaryPage::CheckSame()
{
    const std::vector<std::string_view> repeated = RepeatedNames(names_->Names());
    if (const FileError error = WriteLinesCrLf(kSameFile, repeated))
        desktop_.messageBoxes.Error(this, QString::fromLocal8Bit(*error));
}

SearchMethod DictionaryPage::ChosenMethod() const
{
    if (related_->isChecked())
        return SearchMethod::Related;
    if (contain_->isChecked())
        return SearchMethod::Contain;
    return SearchMethod::Exact;
}

void DictionaryPage::FitLabels()
{
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        label->adjustSize();
    PlaceCountLabel();
}

// The count grows to the left: the label keeps its right edge.
void DictionaryPage::PlaceCountLabel()
{
    lblTotal_->adjustSize();
    lblTotal_->move(kCountLabelRight - lblTotal_->width(), kCountLabelTop);
}

} // namespace tamsel::ui
