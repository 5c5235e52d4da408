#pragma once

#include "core/search.h"
#include "ui/pages/dictionary_page_names.h"

#include <array>
#include <string_view>

// The searches the list-fill benchmarks run through the dictionary page.
namespace tamsel::bench::ui {

struct ListCase {
    std::string_view Label;
    std::string_view Text;
    SearchMethod Method;
    const char* RadioName; // the page's radio button of the method
};

inline constexpr std::array<ListCase, 2> kListCases{{
    {"list_everything", kListEverythingCode, SearchMethod::Exact, tamsel::ui::dictionary_page_names::kExact},
    {"contain_an", "an", SearchMethod::Contain, tamsel::ui::dictionary_page_names::kContain},
}};

// The search alone, the page's list model filled, and the filled list laid
// out and painted.
inline constexpr std::string_view kCoreSearchFamily = "CoreSearch";
inline constexpr std::string_view kListFillFamily = "UiListFill";
inline constexpr std::string_view kListPaintedFamily = "UiListPainted";

inline constexpr double kMaxListEverythingMs = 50.0;

} // namespace tamsel::bench::ui
