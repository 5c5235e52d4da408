#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel {

// Longer names are cut to this many bytes, as the generator cuts the lines of
// name lists: the name stays recognisable, which dropping it would not.
constexpr std::size_t kMaxFavouriteBytes = 255;

// What a name given to Add becomes: blanks, control characters and UTF-8
// byte-order marks trimmed from its start, blanks and control characters
// from its end, then cut to kMaxFavouriteBytes without splitting a UTF-8
// character (and trimmed again). Empty when nothing is left.
std::string FavouriteFromText(std::string_view text);

// The user's shortlist of names, in the name order (core/name_order.h). A
// name stands at most once, letter case aside: the first one given stays.
class FavouriteNames {
public:
    enum class AddOutcome { Added, AlreadyThere, Refused };

    FavouriteNames() = default;

    // The names of a favourites file, one a line (CR LF, LF or CR), each
    // treated as Add treats it; blank lines and repeats are skipped.
    static FavouriteNames FromBytes(std::string_view bytes);

    // A name that is empty once trimmed, or holds a line end between its
    // characters, is refused.
    AddOutcome Add(std::string_view name);

    // Whether the name (letter case aside) was there.
    bool Remove(std::string_view name);

    bool Contains(std::string_view name) const;

    std::span<const std::string> Names() const { return names_; }
    bool empty() const { return names_.empty(); }
    std::size_t size() const { return names_.size(); }

    // The text of a favourites file: UTF-8, each name followed by LF.
    std::string ToBytes() const;

private:
    // Where a name in FavouriteFromText form belongs.
    std::vector<std::string>::const_iterator PlaceOf(std::string_view name) const;
    // The name's entry, letter case aside, or end().
    std::vector<std::string>::const_iterator Find(std::string_view name) const;

    std::vector<std::string> names_;
};

} // namespace tamsel
