/*
 * Turns the gender tags found in an entry's meaning text into a display label, with the enum as
 * the step between search and wording.
 */
#include "core/gender_class.h"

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
    // Has to run last: "[B][G]" also holds both single tags, so the tests above have already left
    // Girl in the result. A meaning with "1. [B] " moves from Boy to BoyAndGirl here.
    if (holds("[B][G]") || holds("1. [B] "))
        result = GenderClass::BoyAndGirl;
    return result;
}

std::string_view GenderClassOf(const NameEntry& entry) noexcept
{
    return GenderClassText(GenderClassOfMeaning(entry.Meaning));
}

} // namespace tamsel
