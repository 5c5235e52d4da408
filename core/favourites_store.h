#pragma once

#include "core/atomic_file.h"
#include "core/favourite_names.h"
#include "core/favourites_file.h"

#include <span>
#include <string>
#include <vector>

namespace tamsel {

// The favourites of a program that stays open while other programs (another
// run, tamsel-lookup) change the same file: each change is made under the
// file's lock on what the file holds at that moment and written back at once.
//
// A change that cannot be written stays in the list and is made again on
// every later read, until a write succeeds: the list shown never loses what
// the user did. A file that cannot be read is never replaced, since its names
// would be lost.
class FavouritesStore {
public:
    explicit FavouritesStore(FavouritesPlace place) : place_(std::move(place)) {}

    const FavouriteNames& Names() const { return names_; }

    // Reads the file again. On failure the list stays as it was.
    FileError Reload();

    // Each adds or removes the names (letter case aside, as the list does)
    // and writes the file.
    FileError Add(std::span<const std::string> names);
    FileError Remove(std::span<const std::string> names);
    // Gives each name on the list `stars` (0 to kMaxStars) and writes the
    // file; names not on the list are left alone.
    FileError Rate(std::span<const std::string> names, int stars);

private:
    struct Change {
        enum class Kind { Add, Remove, Rate } What;
        std::string Name;
        int Stars = 0; // for Rate
    };

    FileError Make(std::vector<Change> changes);
    void ApplyUnsaved(FavouriteNames& names) const;
    static void Apply(const Change& change, FavouriteNames& names);

    FavouritesPlace place_;
    FavouriteNames names_;
    std::vector<Change> unsaved_;
};

} // namespace tamsel
