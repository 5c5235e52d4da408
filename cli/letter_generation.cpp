/*
 * Checks the text given to --letters and prints names generated from those letters. ParseLetters
 * turns the text into one flag a letter; RunLetterGeneration passes the flags to the generator and
 * compares them with the flags it returns, to tell the user which letters were left out.
 */
#include "cli/letter_generation.h"

#include "cli/command_line.h"
#include "cli/message.h"
#include "cli/random_choice.h"

#include <string>

namespace tamsel::cli {
namespace {

// Asked A, Q and X but used only A gives "QX", in alphabetical order.
std::string SkippedLetters(const std::array<bool, kLetterCount>& asked, const std::array<bool, kLetterCount>& used)
{
    std::string skipped;
    for (int letter = 0; letter < kLetterCount; ++letter) {
        if (asked[static_cast<std::size_t>(letter)] && !used[static_cast<std::size_t>(letter)])
            skipped += static_cast<char>('A' + letter);
    }
    return skipped;
}

// The generator skips only Q and X, and only when "Boy & Girl" names are wanted.
std::string SkipNote(std::string_view skipped)
{
    // "Q" reads "Q has", "QX" reads "Q and X have".
    std::string letters;
    for (char letter : skipped) {
        if (!letters.empty())
            letters.append(" and ");
        letters.push_back(letter);
    }
    return Concat({letters, skipped.size() == 1 ? " has" : " have",
                   " no \"Boy & Girl\" names; skipped (choose --boy, --girl or both to draw them)"});
}

} // namespace

// Order and repeats do not matter: "ABA" sets the same two flags as "AB".
std::array<bool, kLetterCount> ParseLetters(std::string_view text)
{
    if (text.empty())
        throw UsageError("option \"--letters\" needs at least one letter");
    std::array<bool, kLetterCount> letters{};
    for (char c : text) {
        const std::optional<int> letter = LetterIndexOf(c);
        if (!letter)
            throw UsageError(Concat({"option \"--letters\" takes only the letters A to Z, not ", Quoted({&c, 1})}));
        letters[static_cast<std::size_t>(*letter)] = true;
    }
    return letters;
}

int RunLetterGeneration(const LetterRequest& request, const Console& console)
{
    const auto random = MakeRandomSource(request.Seed);
    const LetterGeneration generation = GenerateFromLetters(request.Letters, request.Genders, request.Passes, *random);
    WriteLines(console.Out, generation.Names);
    // A skipped letter is only a note on Err; the exit code stays 0 and Out holds nothing but
    // names.
    const std::string skipped = SkippedLetters(request.Letters, generation.Letters);
    if (!skipped.empty())
        ReportError(console.Err, SkipNote(skipped));
    return kExitOk;
}

} // namespace tamsel::cli
