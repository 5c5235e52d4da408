#include "core/gender_class.h"

#include "core/text_rules.h"

#include <algorithm>

namespace tamsel {

std::string_view GenderClassText(GenderClass genderClass) noexcept
{
    switch (genderClass) {
    case GenderClass::Boy:
        return "Boy";
    case GenderClass::Girl:
        return "Girl";
    case GenderClass::BoyAndGirl:
        return "Boy & Girl";
    case GenderClass::None:
        break;
    }
    return {};
}

GenderClass GenderClassOfMeaning(std::string_view meaning) noexcept
{
    auto holds = [meaning](std::string_view tag) { return meaning.find(tag) != std::string_view::npos; };
    GenderClass result = GenderClass::None;
    if (holds("[B]"))
        result = GenderClass::Boy;
    if (holds("[G]"))
        result = GenderClass::Girl;
    if (holds("[B][G]") || holds("1. [B] "))
        result = GenderClass::BoyAndGirl;
    return result;
}

std::string_view GenderClassOf(const TNameEntry& entry) noexcept
{
    return GenderClassText(GenderClassOfMeaning(entry.Meaning));
}

bool IsGenderClassIn(const TNameEntry& entry, std::span<const std::string_view> classes) noexcept
{
    const std::string_view own = GenderClassOf(entry);
    return std::ranges::any_of(classes, [own](std::string_view c) { return EqualsNoCase(own, c); });
}

} // namespace tamsel
