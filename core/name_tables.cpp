/*
 * Serves the dictionary's entries, whole or by letter, and finds an entry by its name. The entries
 * are built once, by the first call that needs them, and the spans and pointers handed out refer
 * to that one vector. A position within a letter's table plus the letter's start gives the entry
 * number that indexes the constant tables.
 */
#include "core/name_tables.h"

#include "core/lowered_texts.h"
#include "core/name_data.h"
#include "core/text_rules.h"

#include <vector>

namespace tamsel {

namespace data {

std::span<const NameEntry> Entries()
{
    // Initialised once, even if threads race to the first call, and not changed afterwards, so
    // spans into it stay valid.
    static const std::vector<NameEntry> entries = [] {
        std::vector<NameEntry> made;
        made.reserve(kEntryCount);
        for (std::size_t i = 0; i < kEntryCount; ++i) {
            const EntryLayout& at = kEntryLayouts[i];
            // The views point into kEntryTexts; no text is copied.
            made.push_back({{kEntryTexts + at.NameAt, at.NameLength},
                            {kEntryTexts + at.MeaningAt, at.MeaningLength},
                            {kEntryTexts + at.OriginAt, at.OriginLength},
                            at.Mark});
        }
        return made;
    }();
    return entries;
}

} // namespace data

namespace {

// The first entry of a letter's table, letters counted from 0 for A; the
// letter after Z gives the end of the entries.
std::uint32_t TableStart(int letter) noexcept
{
    return data::kTableStart[static_cast<std::size_t>(letter)];
}

} // namespace

std::span<const NameEntry> AllEntries() noexcept
{
    return data::Entries();
}

std::size_t EntryCount() noexcept
{
    return data::kEntryCount;
}

std::span<const NameEntry> NameTable(int letter) noexcept
{
    // `letter` must be 0 to 25; for Z the end comes from the 27th element of kTableStart.
    const std::uint32_t first = TableStart(letter);
    return AllEntries().subspan(first, TableStart(letter + 1) - first);
}

std::optional<int> LetterIndexOf(char c) noexcept
{
    const char lowered = LowerAscii(c);
    if (lowered < 'a' || lowered > 'z')
        return std::nullopt;
    return lowered - 'a';
}

LetterList::LetterList(int letter) noexcept : letter_(letter), table_(NameTable(letter)) {}

int LetterList::IndexOf(std::string_view text) const
{
    // Lowered once here, since the names it is compared with are stored lowered.
    const std::string lowered = LowerAscii(text);
    const std::uint32_t first = TableStart(letter_);
    for (std::size_t i = 0; i < table_.size(); ++i) {
        if (data::LoweredName(first + i) == lowered)
            return static_cast<int>(i);
    }
    return -1;
}

const NameEntry* FindEntryOfName(std::string_view shownName)
{
    // front() must not be called on an empty view.
    if (shownName.empty())
        return nullptr;
    const std::optional<int> letter = LetterIndexOf(shownName.front());
    if (!letter)
        return nullptr;
    const int position = LetterList(*letter).IndexOf(shownName);
    // The position counts from the start of the letter's table, so it must index that table and
    // not AllEntries().
    return position < 0 ? nullptr : &NameTable(*letter)[static_cast<std::size_t>(position)];
}

} // namespace tamsel
