/*
 * Counts the dictionary's entries by first letter, in total and by gender class, and prints one
 * label and number a line.
 */
#include "cli/command_line.h"
#include "cli/commands.h"

#include "core/gender_class.h"
#include "core/name_tables.h"

#include <algorithm>
#include <cstddef>

namespace tamsel::cli {
namespace {

void WriteCount(std::ostream& out, std::string_view label, std::size_t count)
{
    out << label << ' ' << count << '\n';
}

void WriteLetterCounts(std::ostream& out)
{
    for (int letter = 0; letter < kLetterCount; ++letter) {
        // Letter 0 gives "A" and letter 25 gives "Z". The closing zero is needed because the array
        // is turned into a string_view, which looks for it to find the length.
        const char letterName[] = {static_cast<char>('A' + letter), '\0'};
        WriteCount(out, letterName, NameTable(letter).size());
    }
    WriteCount(out, "Total", AllEntries().size());
}

void WriteGenderCounts(std::ostream& out)
{
    constexpr GenderClass kClasses[] = {GenderClass::Boy, GenderClass::Girl, GenderClass::BoyAndGirl,
                                        GenderClass::None};
    for (GenderClass genderClass : kClasses) {
        const std::string_view text = GenderClassText(genderClass);
        // Entries are matched by the text of their class, with one pass over the dictionary for
        // each class. An empty text is shown as "None".
        const auto count = std::ranges::count_if(
            AllEntries(), [text](const NameEntry& entry) { return GenderClassOf(entry) == text; });
        WriteCount(out, text.empty() ? "None" : text, static_cast<std::size_t>(count));
    }
}

} // namespace

int RunStats(const ParsedArguments& parsed, const Console& console)
{
    if (!parsed.Operands.empty())
        throw UsageError("stats takes no arguments");
    WriteLetterCounts(console.Out);
    WriteGenderCounts(console.Out);
    return kExitOk;
}

} // namespace tamsel::cli
