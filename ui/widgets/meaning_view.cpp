/*
 * Shows a name's 8-bit meaning in a read-only text edit and lays bold and coloured ranges over it.
 * A name taken from a list selection is looked up in the dictionary, and its entry goes to the
 * view, which sets the plain text, clears the formats and then merges the styles, in that order.
 * The entry signal goes out last, when the text already stands styled. Styling reads its text back
 * from the document, so it can be repeated without the meaning at hand.
 */
#include "ui/widgets/meaning_view.h"

#include "core/meaning_style.h"
#include "core/name_tables.h"
#include "ui/colours.h"
#include "ui/text_conversion.h"
#include "ui/widgets/name_list_model.h"

#include <QAbstractItemView>
#include <QTextCharFormat>
#include <QTextCursor>

namespace tamsel::ui {
namespace {

QTextCharFormat BoldFormat(std::optional<StyleColour> colour)
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    format.setFontStrikeOut(false);
    // Without a colour the foreground stays unset, so a merge keeps the text's present colour.
    if (colour)
        format.setForeground(*colour == StyleColour::Blue ? kTextBlue : kTextRed);
    return format;
}

// The document's text with its line breaks as line feeds; the style rules
// work on the 8-bit text, which has one byte per character.
std::string DocumentText(const QTextDocument& document)
{
    QString text = document.toRawText();
    // Each separator gives way to one line feed, so character positions stay the same.
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return ToWindows1252(text);
}

} // namespace

MeaningView::MeaningView(QWidget* parent) : QTextEdit(parent)
{
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(13);
    setFont(arial);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, kTextBlack);
    setPalette(colours);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setLineWrapMode(WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void MeaningView::showMeaning(std::string_view meaning)
{
    setPlainText(FromWindows1252(meaning));
    // setPlainText carries over the format at the cursor, which is the bold
    // headword of the previous meaning; start every meaning from plain text.
    resetFormat();
    restyle();
}

void MeaningView::restyle()
{
    const std::string viewText = MeaningViewText(DocumentText(*document()));
    QTextCursor cursor(document());
    for (const StyledRange& range : MeaningStyle(viewText)) {
        // Range ends count in the view text, so both are converted to document positions before
        // the cursor moves there.
        cursor.setPosition(static_cast<int>(DocumentPosition(viewText, range.Start)));
        cursor.setPosition(static_cast<int>(DocumentPosition(viewText, range.Start + range.Length)),
                           QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(BoldFormat(range.Colour));
    }
    putCursorAtStart();
}

void MeaningView::copyAll()
{
    selectAll();
    copy();
    putCursorAtStart();
}

void MeaningView::showEntry(std::string_view name, std::string_view meaning)
{
    showMeaning(meaning);
    emit entryShown(name, meaning);
}

void MeaningView::resetFormat()
{
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    plain.setFontItalic(false);
    plain.setFontUnderline(false);
    plain.setFontStrikeOut(false);
    plain.setForeground(kTextBlack);
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    // Setting replaces the whole format, where merging would leave properties not named here.
    cursor.setCharFormat(plain);
}

void MeaningView::putCursorAtStart()
{
    QTextCursor cursor(document());
    cursor.setPosition(0);
    // The cursor above is a copy; handing it back moves the view's own and drops the selection
    // left by selectAll.
    setTextCursor(cursor);
}

bool ShowMeaningOfSelection(const QAbstractItemView& list, const NameListModel& names, MeaningView& view)
{
    const QModelIndexList selected = list.selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return true;
    return ShowMeaningOfName(names.nameAt(selected.first().row()), view);
}

bool ShowMeaningOfName(std::string_view name, MeaningView& view)
{
    const NameEntry* entry = FindEntryOfName(name);
    // The entry's own spelling of the name goes on to the signal, not the caller's.
    if (entry != nullptr)
        view.showEntry(entry->Name, entry->Meaning);
    return entry != nullptr;
}

} // namespace tamsel::ui
