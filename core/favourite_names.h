#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel {

// A favourite's stars: 0 (not rated) to kMaxStars.
constexpr int kMaxStars = 5;

// Longer names are cut to this many bytes, as the generator cuts the lines of
// name lists: the name stays recognisable, which dropping it would not.
constexpr std::size_t kMaxFavouriteBytes = 255;

// What a name given to Add becomes: blanks, control characters and UTF-8
// byte-order marks trimmed from its start, blanks and control characters
// from its end, then cut to kMaxFavouriteBytes without splitting a UTF-8
// character (and trimmed again). Empty when nothing is left.
std::string FavouriteFromText(std::string_view text);

// The user's shortlist of names, in the name order (core/name_order.h), each
// with its stars. A name stands at most once, letter case aside: the first
// one given stays.
//
// In a favourites file a rated name is followed by a line of one tab per
// star and nothing else. Readers that know no stars skip that line as blank,
// so the names read the same to them.
class FavouriteNames {
public:
    enum class AddOutcome { Added, AlreadyThere, Refused };

    FavouriteNames() = default;

    // The names of a favourites file, one a line (CR LF, LF or CR), each
    // treated as Add treats it; blank lines and repeats are skipped. A line
    // of nothing but 1 to 5 tabs right below a name gives it that many stars
    // (more tabs: 5). A name given more than once keeps its most stars.
    static FavouriteNames FromBytes(std::string_view bytes);

    // A name that is empty once trimmed, or holds a line end between its
    // characters, is refused. A name added new has 0 stars.
    AddOutcome Add(std::string_view name);

    // Gives the name (letter case aside) `stars`, cut to 0 to kMaxStars;
    // false when the name is not there.
    bool Rate(std::string_view name, int stars);

    // Whether the name (letter case aside) was there.
    bool Remove(std::string_view name);

    bool Contains(std::string_view name) const;

    std::span<const std::string> Names() const { return names_; }
    // The stars of Names()[index].
    int StarsAt(std::size_t index) const { return stars_[index]; }
    // The name's stars, letter case aside; 0 when it is not there.
    int StarsOf(std::string_view name) const;
    bool empty() const { return names_.empty(); }
    std::size_t size() const { return names_.size(); }

    // The text of a favourites file: UTF-8, each name followed by LF, and a
    // rated name then by its line of tabs.
    std::string ToBytes() const;

private:
    // Where a name in FavouriteFromText form belongs.
    std::vector<std::string>::const_iterator PlaceOf(std::string_view name) const;
    // The name's entry, letter case aside, or end().
    std::vector<std::string>::const_iterator Find(std::string_view name) const;

    std::vector<std::string> names_;
    std::vector<unsigned char> stars_; // beside names_, one per name
};

} // namespace tamsel
