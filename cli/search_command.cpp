/*
 * Searches the dictionary for one text and prints the names found or just their number.
 * ToSearchRequest gathers the options into a request, converts the text to the dictionary's code
 * page and lets PopularityChoices take the options that belong to the popularity filter. Options
 * whose effect depends on others, the categories and the span, are collected in the loop and
 * applied after it.
 */
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/message.h"
#include "cli/popularity_choices.h"

#include "core/name_list_encoding.h"
#include "core/origin_categories.h"
#include "core/search.h"

#include <vector>

namespace tamsel::cli {
namespace {

// Holds the options of PopularityChoices as well; one added there must be listed here too, or the
// parser does not know it.
constexpr OptionSpec kSearchOptionsList[] = {
    {"--method", true},      {"--no-boy"},      {"--no-girl"},    {"--no-boy-girl"}, {"--only-category", true},
    {"--no-category", true}, {"--count"},       {"--rank", true}, {"--year", true},  {"--trend", true},
    {"--span", true},        {"--order", true},
};

struct SearchRequest {
    std::string Text; // in the dictionary's code page
    SearchMethod Method = SearchMethod::Exact;
    SearchOptions Options;
    bool CountOnly = false;
};

SearchMethod ParseMethod(std::string_view value)
{
    if (value == "exact")
        return SearchMethod::Exact;
    if (value == "related")
        return SearchMethod::Related;
    if (value == "contain")
        return SearchMethod::Contain;
    if (value == "sounds")
        return SearchMethod::SoundsLike;
    throw UsageError(Concat({"unknown search method ", Quoted(value), " (use exact, related, contain or sounds)"}));
}

int CategoryOfCaption(std::string_view caption)
{
    // Works on the caption rather than a number, and turns a failed lookup into an error, so the
    // indexes collected later come from the category table.
    const std::optional<int> index = FindCategoryByCaption(caption);
    if (!index)
        throw UsageError(Concat({"unknown category ", Quoted(caption), " (give a caption such as \"Celtic Name\")"}));
    return *index;
}

// The only-list narrows the categories first; the no-list then removes from
// what is left, whatever order the options came in.
void ChooseCategories(SearchOptions& options, const std::vector<int>& only, const std::vector<int>& dropped)
{
    // An empty only-list means no narrowing, so the defaults stay. With 3 and 7 in the only-list
    // and 7 in the no-list, 3 alone remains on. An index given twice changes nothing.
    if (!only.empty()) {
        options.CategoryOn.fill(false);
        for (int index : only)
            options.CategoryOn[static_cast<std::size_t>(index)] = true;
    }
    for (int index : dropped)
        options.CategoryOn[static_cast<std::size_t>(index)] = false;
}

SearchRequest ToSearchRequest(const ParsedArguments& parsed)
{
    SearchRequest request;
    std::vector<int> onlyCategories;
    std::vector<int> droppedCategories;
    PopularityChoices popularity;
    for (const GivenOption& option : parsed.Options) {
        // Read returns true for an option it has taken, so the chain below sees just the search's
        // own options.
        if (popularity.Read(option))
            continue;
        if (option.Name == "--method")
            request.Method = ParseMethod(option.Value);
        else if (option.Name == "--no-boy")
            request.Options.BoyOn = false;
        else if (option.Name == "--no-girl")
            request.Options.GirlOn = false;
        else if (option.Name == "--no-boy-girl")
            request.Options.BoyGirlOn = false;
        else if (option.Name == "--only-category")
            onlyCategories.push_back(CategoryOfCaption(option.Value));
        else if (option.Name == "--no-category")
            droppedCategories.push_back(CategoryOfCaption(option.Value));
        else if (option.Name == "--count")
            request.CountOnly = true;
    }
    ChooseCategories(request.Options, onlyCategories, droppedCategories);
    // Filter checks the span against the year, so it must wait until the loop has read both.
    request.Options.Popularity = popularity.Filter();
    // The operand is looked at last: a wrong option value is reported before a missing TEXT.
    request.Text = NameListTextToWindows1252(SingleOperand(parsed.Operands, "TEXT"));
    return request;
}

} // namespace

const std::span<const OptionSpec> kSearchOptions = kSearchOptionsList;

int RunSearch(const ParsedArguments& parsed, const Console& console)
{
    const SearchRequest request = ToSearchRequest(parsed);
    const std::vector<std::string_view> names = Search(request.Text, request.Method, request.Options);
    // Finding nothing is no failure here: the count is then 0 or the list empty, and the exit code
    // stays kExitOk.
    if (request.CountOnly)
        console.Out << names.size() << '\n';
    else
        WriteLines(console.Out, names);
    return kExitOk;
}

} // namespace tamsel::cli
