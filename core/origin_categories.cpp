/*
 * Holds the fixed table of origin categories and turns a text into a category's number. Both
 * public look-ups go through FindCategory and differ only in the column they compare: the bare
 * caption, or the bracketed string that an entry's Origin holds. A match gives the row's Index,
 * and a text that fits no row gives an empty result. OriginCategories hands out the same rows for
 * reading, so a caller that walks them sees the numbers the look-ups return. The table is
 * constant, so calls may come in any order.
 */
#include "core/origin_categories.h"

#include "core/text_rules.h"

#include <array>

namespace tamsel {
namespace {

// The rows must stand in Index order without a gap, so that a category's number is also its place
// in the span from OriginCategories. A new row in the middle shifts the Index of each row after
// it, and with it the flag position that Index stands for; kCategoryCount has to grow along with
// it. The last column must stay "( " + caption + " )" to the letter, blanks included, because
// CategoryIndexOfOrigin compares the whole of it.
constexpr std::array<OriginCategory, kCategoryCount> kCategories = {{
    {0, "chkAFR", "African Name", "( African Name )"},
    {1, "CHKAFRAME", "African-American Name", "( African-American Name )"},
    {2, "chkALB", "Albanian Name", "( Albanian Name )"},
    {3, "chkAME", "American Name", "( American Name )"},
    {4, "chkAMEIND", "American-Indian Name", "( American-Indian Name )"},
    {5, "chkANGSAX", "Anglo-Saxon Name", "( Anglo-Saxon Name )"},
    {6, "chkARB", "Arabic Name", "( Arabic Name )"},
    {7, "chkARA", "Aramaic Name", "( Aramaic Name )"},
    {8, "chkARM", "Armenian Name", "( Armenian Name )"},
    {9, "chkARTLEG", "Arthurian-Legend Name", "( Arthurian-Legend Name )"},
    {10, "chkASS", "Assyrian Name", "( Assyrian Name )"},
    {11, "chkASI", "Asian Name", "( Asian Name )"},
    {12, "chkAUSABO", "Australian-Aboriginal Name", "( Australian-Aboriginal Name )"},
    {13, "chkAZT", "Aztec Name", "( Aztec Name )"},
    {14, "chkBALI", "Balinese-Indonesian Name", "( Balinese-Indonesian Name )"},
    {15, "chkBANG", "Bangladesh Name", "( Bangladesh Name )"},
    {16, "chkBAS", "Basque Name", "( Basque Name )"},
    {17, "chkBAV", "Bavarian Name", "( Bavarian Name )"},
    {18, "chkBEL", "Belgian Name", "( Belgian Name )"},
    {19, "chkBENG", "Bengali Name", "( Bengali Name )"},
    {20, "chkBIB", "Biblical Name", "( Biblical Name )"},
    {21, "chkBUL", "Bulgarian Name", "( Bulgarian Name )"},
    {22, "chkBUR", "Burmese Name", "( Burmese Name )"},
    {23, "chkCAM", "Cambodian Name", "( Cambodian Name )"},
    {24, "chkCAN", "Canadian Name", "( Canadian Name )"},
    {25, "chkCAY", "Caymanian Name", "( Caymanian Name )"},
    {26, "chkCEL", "Celtic Name", "( Celtic Name )"},
    {27, "chkCHI", "Chinese Name", "( Chinese Name )"},
    {28, "chkCON", "Contemporary Name", "( Contemporary Name )"},
    {29, "chkCOR", "Cornish Name", "( Cornish Name )"},
    {30, "chkCRO", "Croatian Name", "( Croatian Name )"},
    {31, "chkCZE", "Czech Name", "( Czech Name )"},
    {32, "chkCZS", "Czechoslovakian Name", "( Czechoslovakian Name )"},
    {33, "chkDAN", "Danish Name", "( Danish Name )"},
    {34, "chkDUT", "Dutch Name", "( Dutch Name )"},
    {35, "chkEGY", "Egyptian Name", "( Egyptian Name )"},
    {36, "chkENG", "English Name", "( English Name )"},
    {37, "chkESK", "Eskimo Name", "( Eskimo Name )"},
    {38, "chkESP", "Esperanto Name", "( Esperanto Name )"},
    {39, "chkETH", "Ethiopian Name", "( Ethiopian Name )"},
    {40, "chkFARSI", "Farsi Name", "( Farsi Name )"},
    {41, "chkFIL", "Filipino Name", "( Filipino Name )"},
    {42, "chkFIN", "Finnish Name", "( Finnish Name )"},
    {43, "chkFLE", "Flemish Name", "( Flemish Name )"},
    {44, "chkFRE", "French Name", "( French Name )"},
    {45, "chkGAE", "Gaelic Name", "( Gaelic Name )"},
    {46, "chkGER", "German Name", "( German Name )"},
    {47, "chkGHA", "Ghanaian Name", "( Ghanaian Name )"},
    {48, "chkGOT", "Gothic Name", "( Gothic Name )"},
    {49, "chkGRE", "Greek Name", "( Greek Name )"},
    {50, "chkGYP", "Gypsy Name", "( Gypsy Name )"},
    {51, "chkHAW", "Hawaiian Name", "( Hawaiian Name )"},
    {52, "chkHEB", "Hebrew Name", "( Hebrew Name )"},
    {53, "chkHIN", "Hindi Name", "( Hindi Name )"},
    {54, "chkHMO", "Hmong Name", "( Hmong Name )"},
    {55, "chkHUN", "Hungarian Name", "( Hungarian Name )"},
    {56, "chkICE", "Icelandic Name", "( Icelandic Name )"},
    {57, "chkIND", "Indian Name", "( Indian Name )"},
    {58, "chkINA", "Indonesian Name", "( Indonesian Name )"},
    {59, "chkIRA", "Iranian Name", "( Iranian Name )"},
    {60, "chkIRI", "Irish Name", "( Irish Name )"},
    {61, "chkISR", "Israeli Name", "( Israeli Name )"},
    {62, "chkITA", "Italian Name", "( Italian Name )"},
    {63, "chkJAP", "Japanese Name", "( Japanese Name )"},
    {64, "chkKEN", "Kenyan Name", "( Kenyan Name )"},
    {65, "chkKOR", "Korean Name", "( Korean Name )"},
    {66, "chkLAT", "Latin Name", "( Latin Name )"},
    {67, "chkLIT", "Lithuanian Name", "( Lithuanian Name )"},
    {68, "chkMAI", "Maiden Name", "( Maiden Name )"},
    {69, "chkMAL", "Malay Name", "( Malay Name )"},
    {70, "chkMALT", "Maltese Name", "( Maltese Name )"},
    {71, "chkMAO", "Maori Name", "( Maori Name )"},
    {72, "chkMON", "Mongolian Name", "( Mongolian Name )"},
    {73, "chkMUS", "Muslim Name", "( Muslim Name )"},
    {74, "chkNAH", "Nahuatl Name", "( Nahuatl Name )"},
    {75, "chkNIG", "Nigerian Name", "( Nigerian Name )"},
    {76, "chkNOR", "Nordic Name", "( Nordic Name )"},
    {77, "chkNORSE", "Norse Name", "( Norse Name )"},
    {78, "chkNORWAY", "Norway Name", "( Norway Name )"},
    {79, "chkNWG", "Norwegian Name", "( Norwegian Name )"},
    {80, "chkPAK", "Pakistani Name", "( Pakistani Name )"},
    {81, "chkPRS", "Persian Name", "( Persian Name )"},
    {82, "chkPRV", "Peruvian Name", "( Peruvian Name )"},
    {83, "chkPHO", "Phoenician Name", "( Phoenician Name )"},
    {84, "chkPOL", "Polish Name", "( Polish Name )"},
    {85, "chkPOLY", "Polynesian Name", "( Polynesian Name )"},
    {86, "chkPOR", "Portuguese Name", "( Portuguese Name )"},
    {87, "chkRHO", "Rhodensian Name", "( Rhodensian Name )"},
    {88, "chkROM", "Roman Name", "( Roman Name )"},
    {89, "chkRUM", "Rumanian Name", "( Rumanian Name )"},
    {90, "chkRUS", "Rusian Name", "( Rusian Name )"},
    {91, "chkSAM", "Samoan Name", "( Samoan Name )"},
    {92, "chkSAN", "Sanskrit Name", "( Sanskrit Name )"},
    {93, "chkSCA", "Scandinavian Name", "( Scandinavian Name )"},
    {94, "chkSCO", "Scottish Name", "( Scottish Name )"},
    {95, "chkSEN", "Senegalese Name", "( Senegalese Name )"},
    {96, "chkSHA", "Shakespearean Name", "( Shakespearean Name )"},
    {97, "chkSIN", "Singhalese Name", "( Singhalese Name )"},
    {98, "chkSIO", "Sioux Name", "( Sioux Name )"},
    {99, "chkSLA", "Slavic Name", "( Slavic Name )"},
    {100, "chkSOUAFR", "South-African Name", "( South-African Name )"},
    {101, "chkSOURHO", "Southern-Rhodensian Name", "( Southern-Rhodensian Name )"},
    {102, "chkSPA", "Spanish Name", "( Spanish Name )"},
    {103, "chkSWA", "Swahili Name", "( Swahili Name )"},
    {104, "chkSWE", "Swedish Name", "( Swedish Name )"},
    {105, "chkSWI", "Swiss Name", "( Swiss Name )"},
    {106, "chkSYR", "Syrian Name", "( Syrian Name )"},
    {107, "chkTAM", "Tamil Name", "( Tamil Name )"},
    {108, "chkTAN", "Tanzanian Name", "( Tanzanian Name )"},
    {109, "chkTEU", "Teutonic Name", "( Teutonic Name )"},
    {110, "chkTHA", "Thai Name", "( Thai Name )"},
    {111, "chkTON", "Tonga Name", "( Tonga Name )"},
    {112, "chkTRI", "Trinidad Name", "( Trinidad Name )"},
    {113, "chkTUR", "Turkish Name", "( Turkish Name )"},
    {114, "chkUGA", "Ugandan Name", "( Ugandan Name )"},
    {115, "chkUKR", "Ukrainian Name", "( Ukrainian Name )"},
    {116, "chkURD", "Urdu Name", "( Urdu Name )"},
    {117, "chkVIE", "Vietnamese Name", "( Vietnamese Name )"},
    {118, "chkWEL", "Welsh Name", "( Welsh Name )"},
    {119, "chkYID", "Yiddish Name", "( Yiddish Name )"},
    {120, "chkYOR", "Yoruban Name", "( Yoruban Name )"},
    {121, "chkZIM", "Zimbabwe Name", "( Zimbabwe Name )"},
    {122, "chkZUL", "Zulu Name", "( Zulu Name )"},
    {123, "chkZUNIND", "Zuni-Indian Name", "( Zuni-Indian Name )"},
}};

// Stops the build when a row is missing: the array would then end in a zero-filled row, whose
// Index 0 is not 123. A row too many already fails, as the array's size is fixed. Only the last
// row is looked at, so the numbers of the rows before it must be kept right by hand.
static_assert(kCategories.back().Index == kCategoryCount - 1);

// `field` is a pointer to one of OriginCategory's text members, which lets one loop serve both
// columns. The result is the Index written in the row, not a count kept by the loop.
std::optional<int> FindCategory(std::string_view text, std::string_view OriginCategory::*field)
{
    // Goes row by row because the captions are not strictly sorted ("Assyrian Name" stands before
    // "Asian Name"), so a binary search could miss a row. With 124 short rows a full pass costs
    // little.
    for (const OriginCategory& category : kCategories) {
        // Whole texts must match, not parts of them. "Indian Name" gives 57; a search for
        // contained text would stop at row 4, "American-Indian Name".
        if (EqualsNoCase(category.*field, text))
            return category.Index;
    }
    // An empty result rather than a number such as 0, since 0 is a real category, the first row.
    // An empty text ends here too, as no row has an empty caption or string.
    return std::nullopt;
}

} // namespace

// The span points straight at the constant table, and the texts in it are string literals, so it
// and the views read from it stay valid for the whole run of the program.
std::span<const OriginCategory> OriginCategories() noexcept
{
    return kCategories;
}

// Expects the caption without brackets: "welsh name" gives 118, while "( Welsh Name )" gives
// nothing.
std::optional<int> FindCategoryByCaption(std::string_view caption)
{
    return FindCategory(caption, &OriginCategory::Caption);
}

// Expects the origin with its brackets and the blanks inside them: "( Welsh Name )" gives 118,
// while "Welsh Name" gives nothing. An origin text with anything before or after the brackets
// finds no category either, as nothing is trimmed here.
std::optional<int> CategoryIndexOfOrigin(std::string_view origin)
{
    return FindCategory(origin, &OriginCategory::String);
}

} // namespace tamsel
