#include "core/favourite_names.h"

#include "core/name_order.h"
#include "core/text_file.h"
#include "core/text_rules.h"

#include <algorithm>
#include <optional>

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

// A line of nothing but tabs, one per star.
std::optional<unsigned char> StarsOfLine(std::string_view line)
{
    if (line.empty() || line.find_first_not_of('\t') != std::string_view::npos)
        return std::nullopt;
    return static_cast<unsigned char>(std::min<std::size_t>(line.size(), kMaxStars));
}

std::string StarsLine(unsigned char stars)
{
    return std::string(stars, '\t') + '\n';
}

unsigned char ClampedStars(int stars)
{
    return static_cast<unsigned char>(std::clamp(stars, 0, kMaxStars));
}

struct RatedLine {
    std::string Name;
    unsigned char Stars = 0;
};

// The names of a file in reading order, each with the stars of the line of
// tabs right below it.
std::vector<RatedLine> RatedLines(std::string_view bytes)
{
    std::vector<RatedLine> lines;
    bool afterName = false;
    ForEachLine(bytes, [&lines, &afterName](std::string_view line) {
        if (const std::optional<unsigned char> stars = StarsOfLine(line); stars && afterName) {
            lines.back().Stars = *stars;
            afterName = false;
        } else if (std::string favourite = FavouriteFromText(line); !favourite.empty()) {
            lines.push_back({std::move(favourite), 0});
            afterName = true;
        } else {
            afterName = false;
        }
    });
    return lines;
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
    std::vector<RatedLine> lines = RatedLines(bytes);
    // A file this program wrote is in the name order already.
    if (!std::ranges::is_sorted(lines, NameOrderLess{}, &RatedLine::Name))
        std::ranges::stable_sort(lines, NameOrderLess{}, &RatedLine::Name);
    FavouriteNames favourites;
    favourites.names_.reserve(lines.size());
    favourites.stars_.reserve(lines.size());
    for (RatedLine& line : lines) {
        if (!favourites.names_.empty() && CompareNameOrder(favourites.names_.back(), line.Name) == 0) {
            favourites.stars_.back() = std::max(favourites.stars_.back(), line.Stars);
            continue;
        }
        favourites.names_.push_back(std::move(line.Name));
        favourites.stars_.push_back(line.Stars);
    }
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
    stars_.insert(stars_.begin() + (place - names_.begin()), 0);
    names_.insert(place, std::move(favourite));
    return AddOutcome::Added;
}

bool FavouriteNames::Rate(std::string_view name, int stars)
{
    const auto place = Find(name);
    if (place == names_.end())
        return false;
    stars_[static_cast<std::size_t>(place - names_.begin())] = ClampedStars(stars);
    return true;
}

int FavouriteNames::StarsOf(std::string_view name) const
{
    const auto place = Find(name);
    return place == names_.end() ? 0 : stars_[static_cast<std::size_t>(place - names_.begin())];
}

bool FavouriteNames::Remove(std::string_view name)
{
    const auto place = Find(name);
    if (place == names_.end())
        return false;
    stars_.erase(stars_.begin() + (place - names_.begin()));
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
    for (std::size_t i = 0; i < names_.size(); ++i) {
        bytes.append(names_[i]).append("\n");
        if (stars_[i] > 0)
            bytes.append(StarsLine(stars_[i]));
    }
    return bytes;
}

} // namespace tamsel
