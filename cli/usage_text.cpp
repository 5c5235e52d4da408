/*
 * Holds the help texts as raw strings, which RunLookup and RunCommand write out as they stand.
 * Each text starts right behind its opening parenthesis and ends with a line break, so no empty
 * line comes first and the shell prompt starts on a fresh line. Numbers, defaults and exit codes
 * are spelled out here rather than built from the constants in the code, so a change there has to
 * be repeated here. A closing parenthesis directly followed by a double quote would end a literal
 * early.
 */
#include "cli/usage_text.h"

namespace tamsel::cli {

// The command names must match the table in lookup.cpp, which is what RunLookup searches; a name
// listed here alone would be answered as an unknown command.
const std::string_view kProgramUsage = R"(Usage: tamsel-lookup <command> [options]

Looks up the built-in dictionary of given names. Results are written one a
line, so that they can be piped.

Commands:
  search     list the names that match a text
  meaning    print the meaning of a name
  generate   draw random names, by first letter or from name-list files
  stats      print the number of entries per letter and per gender
  favourites list, add, remove, rate or compare the names kept as favourites
  popularity print how many U.S. babies got a name each year since 1880
  top        list a year's most given names of the dictionary

Run "tamsel-lookup <command> --help" for the options of a command.

Exit status: 0 on success, 1 when the request cannot be met (no such name,
no names to draw from, a folder or file that cannot be read or written,
output that cannot be written), 2 when the command line is wrong.
)";

// The method names are those ParseMethod compares with, and "exact" is the default because
// SearchRequest starts with it. The two category options combine: the only-list is applied first
// and the no-list then removes from it, whatever their order on the command line.
const std::string_view kSearchUsage = R"(Usage: tamsel-lookup search [options] [--] TEXT

Lists the names that match TEXT, one a line, in alphabetical order (by
sound: nearest first). Letter case does not matter. Use "--" before a TEXT
that begins with "-".

Options:
  --method exact|related|contain|sounds
                          exact: the name begins with TEXT (the default)
                          related: the name contains TEXT
                          contain: the meaning contains TEXT
                          sounds: the name sounds like TEXT (Double
                          Metaphone), e.g. jeffrey finds Geoffrey
  --no-boy                do not search for the boy tag [B]
  --no-girl               do not search for the girl tag [G]
  --no-boy-girl           do not search for the boy-and-girl tags [B][G]
                          and "1. [B]"
  --only-category CAPTION search only this origin category, e.g.
                          "Celtic Name"; may be repeated
  --no-category CAPTION   leave out this origin category; may be repeated
  --count                 print only the number of names found

A name is found when its meaning holds one of the gender tags still searched
for and its origin is one of the categories still searched.
)";

// The line break between meaning and origin comes from RunMeaning, which replaces the carriage
// return stored in the entry. A NAME with a blank, such as "Aadi [1]", has to be quoted in the
// shell to arrive as one operand.
const std::string_view kMeaningUsage = R"(Usage: tamsel-lookup meaning [--] NAME

Prints the meaning of NAME and, on the next line, its origin. NAME is
written as the search lists it, e.g. "Aadi [1]"; letter case does not
matter. Exits with 1 when the dictionary has no such name.
)";

// The default of 5 passes is that of LetterRequest, which keeps one flag per letter, so "aab" asks
// for the same as "ab". With "abq" and 5 passes, 3 letters give up to 15 names; while Boy & Girl
// names are drawn, Q is skipped and 10 are left. The highest seed is the largest value of the
// 32-bit unsigned number that ParseSeed reads.
const std::string_view kGenerateUsage = R"(Usage: tamsel-lookup generate --letters LETTERS [--boy] [--girl] [--boy-girl]
                              [--count N] [--seed S]
       tamsel-lookup generate [--folder DIR] --category NAME [--category NAME]...
                              [--count N] [--seed S]

Draws names at random and lists them in alphabetical order.

With --letters, each of N passes (default 5) draws one dictionary name for
every letter of LETTERS (A to Z, e.g. "abq").
  --boy, --girl, --boy-girl
                 draw only names of these genders (all three when none is
                 given); Q and X are skipped while Boy & Girl names
                 are drawn, as they have none

With --category, N names (default 20) are drawn from the name-list files
NAME.txt, one name a line. They are looked for where the desktop program
looks: the "Name" folder beside tamsel-lookup, ../share/tamsel/Name from
there, and the user's own $XDG_DATA_HOME/Korvel/Tamsel/Name (by default
~/.local/share/Korvel/Tamsel/Name), whose lists replace those of the same
name.
  --category NAME
                 a list to draw from; may be repeated
  --folder DIR   draw from the lists of DIR alone

Common options:
  --count N      1 to 300
  --seed S       a number from 0 to 4294967295 that makes the draw
                 repeatable
)";

// The order of the genders is that of the array in WriteGenderCounts. Any operand after "stats" is
// a usage mistake.
const std::string_view kStatsUsage = R"(Usage: tamsel-lookup stats

Prints the number of entries of each letter, the total, and the number of
entries of each gender: Boy, Girl, Boy & Girl, None.
)";

// One text serves the plain list and its four subcommands, since RunCommand prints the same usage
// for each. --stars stands alone when listing but takes a value with "rate", which a fixed option
// table cannot express; this is why the command has an OptionsFor function in lookup.cpp. In the
// order described for "compare", a name with 4 and 3 stars, 7 together, comes before one with 5
// and 1 within the same part.
const std::string_view kFavouritesUsage = R"(Usage: tamsel-lookup favourites [--stars]
       tamsel-lookup favourites add [--] NAME...
       tamsel-lookup favourites remove [--] NAME...
       tamsel-lookup favourites rate [--] NAME... --stars N
       tamsel-lookup favourites compare [--] FILE

The favourites are the user's shortlist of names, shared with the desktop
program. Without a command, prints them one a line, in alphabetical order;
with --stars, each as name<TAB>stars.

  add      puts each NAME on the list, with no stars; a name already there,
           letter case aside, is left as it is
  remove   takes each NAME off the list, letter case aside; a NAME not on
           the list is reported and the others are still taken off
  rate     gives each NAME on the list N stars, 0 (not rated) to 5; a NAME
           not on the list is reported and the others are still rated
  compare  lays the list beside another person's: FILE is their
           favourites file, a list saved from the Favourites page or any
           list of names, one a line (UTF-8, Windows-1252 or UTF-16). Prints
             both|mine|theirs<TAB>name<TAB>my stars<TAB>their stars
           first the names on both lists, then those only on this one, then
           those only on theirs; each part by the stars added up, most
           first, then alphabetically. A stars field is empty where the name
           is not on that list. Homonyms ("Anna [1]", "Anna [2]") are one
           name. FILE is only read.

A NAME is any one-line text, e.g. "Aaron [2]"; it must not be empty. Blanks
at its ends are dropped and it is cut to 255 bytes. Use "--" before a NAME
that begins with "-".

The list is kept in $XDG_DATA_HOME/Korvel/Tamsel/Favourites.txt
(~/.local/share/Korvel/Tamsel/Favourites.txt when XDG_DATA_HOME is not set),
one name a line; a rated name is followed by a line of one tab per star.
Exits with 1 when a file cannot be read or written, or when a NAME to remove
or rate was not on the list.
)";

// The years are fixed text here, while ParseYear takes its limits from the popularity table; a
// table with another year needs both defaults and ranges changed in this text. That girls come
// before boys rests on the order in which FindPopularity returns the records, as RunPopularity
// does not sort them.
const std::string_view kPopularityUsage = R"(Usage: tamsel-lookup popularity [--boy|--girl] [--from YEAR] [--to YEAR]
                                [--share] [--] NAME...

Prints how many babies born in the United States were given each NAME, one
line per name, sex and year with records:
  name<TAB>F|M<TAB>year<TAB>births<TAB>rank
F is girls, M boys; rank is the place among the 1,000 most given names of
that sex and year (1 is the most given), empty when the name was not among
them. Girls come before boys, years in order. NAME may be written as the
search lists it ("Anna [2]" stands for Anna); letter case does not matter.

  --boy, --girl  only boys' or only girls' records
  --from YEAR    start with YEAR (1880 to 2024; the default 1880)
  --to YEAR      end with YEAR (1880 to 2024; the default 2024)
  --share        add a sixth field: the births per million of all births
                 of that sex and year, with two decimals

The figures are the U.S. Social Security Administration's: a year in which
fewer than 5 babies of one sex got a name has no record and is left out.
Exits with 1 when a NAME has no records (of the sex asked for; the others
are still printed), with 2 for a year outside 1880 to 2024.
)";

// The default of 20 and the limit of 1000 repeat kDefaultCount and kMostRanked of top_command.cpp.
// If the name ranked second is not in the dictionary, the second line shows the name ranked third,
// which is why places and ranks can differ.
const std::string_view kTopUsage = R"(Usage: tamsel-lookup top --year YEAR --boy|--girl [--count N]

Lists the dictionary's names in the order of their rank in YEAR (1880 to
2024) among boys or girls born in the United States, the most given first,
one a line.

  --count N      how many names, 1 to 1000 (default 20)

Only the 1,000 most given names of a year are ranked, and names of those
1,000 that the dictionary lacks are skipped: the list may hold fewer than N
names, and its places need not be the ranks. Exits with 2 for a year
outside 1880 to 2024.
)";

} // namespace tamsel::cli
