#include "ui/pages/generated_names_area.h"

#include "core/name_tables.h"
#include "core/text_file.h"
#include "ui/widgets/column_list_view.h"
#include "ui/widgets/meaning_view.h"
#include "ui/widgets/name_list_model.h"
#include "ui/pages/page_controls.h"

#include <QEvent>
#include <QFile>
#include <QPushButton>

namespace tamsel::ui {
namespace {

constexpr int kNameColumns = 4;
const char* const kOutputFile = "Generated Names.txt";

} // namespace

GeneratedNamesArea::GeneratedNamesArea(platform::Desktop& desktop, QWidget* parent)
    : QWidget(parent), desktop_(desktop), names_(new NameListModel(this))
{
    MakeLabel(this, "Label6", tr("Generated Name(s) :"), {16, 0});
    gl_ = Place(new ColumnListView(this), "GL", {16, 16, 553, 145});
    gl_->setModel(names_);
    gl_->SetColumnCount(kNameColumns);
    QLabel* label9 = MakeLabel(this, "Label9", tr("Name &Meaning :"), {16, 168});
    reNG_ = Place(new MeaningView(this), "reNG", {16, 184, 553, 97});
    label9->setBuddy(reNG_);
    button2_ = Place(new QPushButton(tr("Save Generated Name(s)"), this), "Button2", {384, 285, 184, 30});

    // Selection rather than current item: a mouse press moves the current
    // item before it selects it.
    connect(gl_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &GeneratedNamesArea::GLClick);
    connect(button2_, &QPushButton::clicked, this, &GeneratedNamesArea::Button2Click);
}

void GeneratedNamesArea::Clear()
{
    names_->Clear();
    reNG_->Clear();
}

void GeneratedNamesArea::ShowLetterNames(std::vector<std::string_view> names)
{
    names_->SetNames(std::move(names));
    generatedBy_ = NameSource::Letters;
}

void GeneratedNamesArea::ShowDrawnNames(std::vector<std::string> names)
{
    names_->SetOwnedNames(std::move(names));
    generatedBy_ = NameSource::CategoryFiles;
}

void GeneratedNamesArea::GLClick()
{
    switch (generatedBy_) {
    case NameSource::Nothing:
        return;
    case NameSource::CategoryFiles:
        // Drawn names show no meaning, even those that are in the dictionary.
        reNG_->Clear();
        return;
    case NameSource::Letters:
        break;
    }
    const QModelIndexList selected = gl_->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    if (const TNameEntry* entry = FindEntryOfName(names_->NameAt(selected.first().row())))
        reNG_->ShowMeaning(entry->Meaning);
}

void GeneratedNamesArea::Button2Click()
{
    const QString path = desktop_.folders.ProgramFolder() + QLatin1String(kOutputFile);
    if (const FileError error = WriteLinesCrLf(QFile::encodeName(path).toStdString(), names_->Names()))
        desktop_.messageBoxes.Error(this, QString::fromLocal8Bit(*error));
}

void GeneratedNamesArea::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitCaptions(this);
}

} // namespace tamsel::ui
