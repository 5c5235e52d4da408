/*
 * Shows a few other spellings of the entry on view as links in a row. showSpellingsOf() fills
 * entries_ with indexes into AllEntries(), and layOut() writes them onto links and separators made
 * once in the constructor, hiding the spare ones. Link i stands for entries_[i], so each change of
 * entries_ must be followed by layOut(). underMeaning() joins the line to a meaning both ways:
 * entries shown there refill the line, and a spelling chosen here is opened there.
 */
#include "ui/widgets/spellings_line.h"

#include "core/name_tables.h"
#include "core/sounds_like.h"
#include "ui/colours.h"
#include "ui/text_conversion.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/meaning_view.h"
#include "ui/widgets/widget_names.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tamsel::ui {
namespace {

QLabel* PlainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Keeps Qt from taking text that looks like markup for rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A button drawn as a link; its text is the dictionary's, so an "&" in it
// is shown, never taken for a shortcut.
QPushButton* SpellingLink(QWidget* parent)
{
    auto* link = new QPushButton(parent);
    link->setObjectName(QLatin1String(widget_names::kSpellingLink));
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setFocusPolicy(Qt::StrongFocus);
    link->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0px; color: %1; text-decoration: "
                                       "underline; } QPushButton:focus { outline: 1px dotted; }")
                            .arg(kTextBlue.name()));
    return link;
}

} // namespace

SpellingsLine::SpellingsLine(QWidget* parent) : QWidget(parent)
{
    setObjectName(QLatin1String(widget_names::kSpellingsLine));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    caption_ = PlainLabel(tr("Sounds like: "), this);
    row->addWidget(caption_);
    for (std::size_t i = 0; i < kMostSpellings; ++i) {
        QPushButton* link = SpellingLink(this);
        // The handler keeps the link's position, not a name, because the same link stands for
        // another spelling after each entry. The check covers positions past the end of a short
        // list.
        connect(link, &QPushButton::clicked, this, [this, i] {
            if (i < entries_.size())
                emit spellingChosen(AllEntries()[entries_[i]].Name);
        });
        links_.push_back(link);
        row->addWidget(link);
        separators_.push_back(PlainLabel(QString(), this));
        row->addWidget(separators_.back());
    }
    // Takes up the spare width, so the links stay together at the left.
    row->addStretch(1);
    clear();
}

SpellingsLine* SpellingsLine::underMeaning(MeaningView* meaning)
{
    // Read before the meaning shrinks. With a top of 50 and a height of 300 the meaning shrinks to
    // 278 and ends at 327; the line starts at 349 + 1 - 22 + 4 = 332 and is 18 high, so 4 pixels
    // stay free between them.
    const QRect place = meaning->geometry();
    meaning->resize(place.width(), place.height() - kHeight);
    auto* line = Place(new SpellingsLine(meaning->parentWidget()), nullptr,
                       {place.left(), place.bottom() + 1 - kHeight + 4, place.width(), kHeight - 4});
    connect(meaning, &MeaningView::entryShown, line,
            [line](std::string_view name, std::string_view) { line->showSpellingsOf(name); });
    // Setting new text fires this too; only an emptied document clears the line.
    connect(meaning, &QTextEdit::textChanged, line, [line, meaning] {
        if (meaning->document()->isEmpty())
            line->clear();
    });
    connect(line, &SpellingsLine::spellingChosen, meaning,
            [meaning](std::string_view name) { ShowMeaningOfName(name, *meaning); });
    return line;
}

void SpellingsLine::showSpellingsOf(std::string_view entryName)
{
    // Asks for one more than can be shown, just to learn whether there are more. Six results
    // become five links and an ellipsis; five or fewer are shown as they are.
    entries_ = NearestOtherSpellings(entryName, kMostSpellings + 1);
    const bool more = entries_.size() > kMostSpellings;
    if (more)
        entries_.pop_back();
    layOut(more);
}

void SpellingsLine::clear()
{
    entries_.clear();
    layOut(false);
}

QStringList SpellingsLine::shownSpellings() const
{
    QStringList spellings;
    for (std::uint32_t n : entries_)
        spellings.append(FromWindows1252(SpellingOfEntryName(AllEntries()[n].Name)));
    return spellings;
}

std::vector<QWidget*> SpellingsLine::links() const
{
    return {links_.begin(), links_.end()};
}

void SpellingsLine::layOut(bool more)
{
    const QStringList spellings = shownSpellings();
    caption_->setVisible(!spellings.isEmpty());
    for (std::size_t i = 0; i < links_.size(); ++i) {
        const bool shown = i < static_cast<std::size_t>(spellings.size());
        if (shown) {
            const QString spelling = spellings.at(static_cast<qsizetype>(i));
            // A button's text takes a single "&" as the mark of a shortcut letter and "&&" as a
            // plain "&". The accessible name below gets the spelling unchanged.
            links_[i]->setText(QString(spelling).replace(u'&', QStringLiteral("&&")));
            links_[i]->setAccessibleName(tr("Open %1").arg(spelling));
        }
        links_[i]->setVisible(shown);
        const bool last = i + 1 == static_cast<std::size_t>(spellings.size());
        // Three spellings are followed by a comma, a comma and nothing; when more were found, an
        // ellipsis follows the last one.
        separators_[i]->setText(last ? (more ? QString(QChar(0x2026)) : QString()) : QStringLiteral(", "));
        separators_[i]->setVisible(shown);
    }
}

} // namespace tamsel::ui
