#include "core/favourite_names.h"

#include "core/name_order.h"
#include "core/text_file.h"
#include "core/text_rules.h"

#include <algorithm>

namespace tamsel {
namespace {

bool IsUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Steps back over at most three continuation bytes, the most a UTF-8
// character has: a cut inside binary noise still keeps nearly every byte.
std::size_t CharacterBoundaryAtOrBefore(std::string_view text, std::size_t at)
{
    for (int step = 0; step < 3 && at > 0 && at < text.size() && IsUtf8Continuation(text[at]); ++step)
        --at;
    return at;
}

bool HoldsLineEnd(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Blanks, control characters and byte-order marks (which Windows editors put
// at the start of a file, and which nobody sees) off the start, blanks and
// control characters off the end.
std::string_view TrimmedName(std::string_view text)
{
    for (;;) {
        text = TrimBlankAndControl(text);
        const std::string_view unmarked = WithoutByteOrderMark(text);
        if (unmarked.size() == text.size())
            return text;
        text = unmarked;
    }
}

} // namespace

std::string FavouriteFromText(std::string_view text)
{
    text = TrimmedName(text);
    if (text.size() > kMaxFavouriteBytes)
        text = TrimBlankAndControl(text.substr(0, CharacterBoundaryAtOrBefore(text, kMaxFavouriteBytes)));
    return std::string(text);
}

// Sorted once, then each name kept at its first place: a file of half a
// million names loads in a fraction of a second, where inserting them one by
// one into the sorted list would take minutes.
FavouriteNames FavouriteNames::FromBytes(std::string_view bytes)
{
    FavouriteNames favourites;
    for (const std::string& line : SplitLines(bytes)) {
        if (std::string favourite = FavouriteFromText(line); !favourite.empty())
            favourites.names_.push_back(std::move(favourite));
    }
    std::ranges::stable_sort(favourites.names_, NameOrderLess{});
    auto& names = favourites.names_;
    names.erase(std::unique(names.begin(), names.end(),
                            [](const std::string& a, const std::string& b) { return CompareNameOrder(a, b) == 0; }),
                names.end());
    return favourites;
}

std::vector<std::string>::const_iterator FavouriteNames::PlaceOf(std::string_view name) const
{
    return std::ranges::lower_bound(names_, name, NameOrderLess{});
}

std::vector<std::string>::const_iterator FavouriteNames::Find(std::string_view name) const
{
    const std::string favourite = FavouriteFromText(name);
    const auto place = PlaceOf(favourite);
    return place != names_.end() && CompareNameOrder(*place, favourite) == 0 ? place : names_.end();
}

FavouriteNames::AddOutcome FavouriteNames::Add(std::string_view name)
{
    if (HoldsLineEnd(TrimBlankAndControl(name)))
        return AddOutcome::Refused;
    std::string favourite = FavouriteFromText(name);
    if (favourite.empty())
        return AddOutcome::Refused;
    const auto place = PlaceOf(favourite);
    if (place != names_.end() && CompareNameOrder(*place, favourite) == 0)
        return AddOutcome::AlreadyThere;
    names_.insert(place, std::move(favourite));
    return AddOutcome::Added;
}

bool FavouriteNames::Remove(std::string_view name)
{
    const auto place = Find(name);
    if (place == names_.end())
        return false;
    names_.erase(place);
    return true;
}

bool FavouriteNames::Contains(std::string_view name) const
{
    return Find(name) != names_.end();
}

std::string FavouriteNames::ToBytes() const
{
    std::string bytes;
    for (const std::string& name : names_)
        bytes.append(name).append("\n");
    return bytes;
}

} // namespace tamsel
