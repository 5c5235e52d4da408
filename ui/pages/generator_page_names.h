#pragma once

// The object names of the name generator page and its controls: the page,
// its two generator tabs and the generated names below them. They are the
// controls' given names, fixed by the product: the tests, the screenshot
// taker and the benchmarks find the controls by them.
namespace tamsel::ui::generator_page_names {

inline constexpr char kPage[] = "shtNG";
inline constexpr char kGeneratorTabs[] = "PageControl2";

// "Generator 1": names by initial letter.
inline constexpr char kLetterTab[] = "TabSheet1";
inline constexpr char kLetterOptionsLabel[] = "OptionsLabel";
inline constexpr const char* kLetterBoxes[] = {"NA", "NB", "NC", "ND", "NE", "NF", "NG", "NH", "NI",
                                               "NJ", "NK", "NL", "NM", "NN", "NO", "NP", "NQ", "NR",
                                               "NS", "NT", "NU", "NV", "NW", "NX", "NY", "NZ"};
// The box of the initial `letter`, 'A' to 'Z'.
constexpr const char* LetterBox(char letter)
{
    return kLetterBoxes[letter - 'A'];
}
inline constexpr char kSelectAllButton[] = "All";
inline constexpr char kSelectNoneButton[] = "None";
inline constexpr char kGenderLabel[] = "GenderLabel";
inline constexpr char kBoy[] = "gBoy";
inline constexpr char kGirl[] = "gGirl";
inline constexpr char kBoyAndGirl[] = "gBG";
inline constexpr char kPassesLabel[] = "PassesLabel";
inline constexpr char kPassesBox[] = "GNT";
inline constexpr char kPassesArrows[] = "GN";
inline constexpr char kLetterGenerateButton[] = "Generate";

// "Generator 2": names from the lists of the Name folders.
inline constexpr char kCategoryTab[] = "TabSheet2";
inline constexpr char kCategoryLabel[] = "CategoryLabel";
inline constexpr char kCategoryList[] = "cList";
inline constexpr char kRefreshButton[] = "Button7";
inline constexpr char kCheckAllButton[] = "Button8";
inline constexpr char kCheckNoneButton[] = "Button9";
inline constexpr char kInvertCheckButton[] = "Button10";
inline constexpr char kCountLabel[] = "CountLabel";
inline constexpr char kCountBox[] = "Edit1";
inline constexpr char kCountArrows[] = "UpDown1";
inline constexpr char kCountUnitLabel[] = "CountUnitLabel";
inline constexpr char kCategoryGenerateButton[] = "Button6";

// The generated names, under both tabs.
inline constexpr char kGeneratedLabel[] = "Label6";
inline constexpr char kGeneratedList[] = "GL";
inline constexpr char kMeaningLabel[] = "Label9";
inline constexpr char kMeaning[] = "reNG";
inline constexpr char kSaveButton[] = "Button2";

} // namespace tamsel::ui::generator_page_names
