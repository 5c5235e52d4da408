// The favourites file: whatever it holds, the list is in strict name order,
// each name one trimmed line of at most 255 bytes, and writing the list out
// and reading it back gives the same list.
#include "core/favourite_names.h"
#include "core/name_order.h"
#include "core/text_rules.h"
#include "require.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using tamsel::fuzz::Require;

void RequireWellFormed(std::string_view name)
{
    Require(!name.empty() && name.size() <= tamsel::kMaxFavouriteBytes);
    Require(name.find_first_of("\r\n") == std::string_view::npos);
    Require(tamsel::TrimBlankAndControl(name) == name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tamsel::FavouriteNames favourites = tamsel::FavouriteNames::FromBytes(bytes);
    const auto names = favourites.Names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        RequireWellFormed(names[i]);
        Require(i == 0 || tamsel::CompareNameOrder(names[i - 1], names[i]) < 0);
        Require(favourites.Contains(tamsel::LowerAscii(names[i])));
    }
    Require(tamsel::FavouriteNames::FromBytes(favourites.ToBytes()).ToBytes() == favourites.ToBytes());
    while (!favourites.empty())
        Require(favourites.Remove(std::string(favourites.Names().back())));
    return 0;
}
