#include "core/text_scan.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace tamsel {
namespace {

using Word = std::uint64_t;

constexpr Word kEveryByte = 0x0101010101010101;
constexpr Word kLowSeven = 0x7F7F7F7F7F7F7F7F;

Word Load(const char* at)
{
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

Word Repeated(char byte)
{
    return kEveryByte * static_cast<unsigned char>(byte);
}

// The top bit of each byte of `word` that is zero, and no other bit.
Word ZeroBytes(Word word)
{
    return ~(((word & kLowSeven) + kLowSeven) | word | kLowSeven);
}

// The lowest flagged byte of `bytes` in memory order.
std::size_t FirstFlagged(Word bytes)
{
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<std::size_t>(std::countr_zero(bytes)) / 8;
    else
        return static_cast<std::size_t>(std::countl_zero(bytes)) / 8;
}

Word WithoutFirstFlagged(Word bytes)
{
    if constexpr (std::endian::native == std::endian::little)
        return bytes & (bytes - 1);
    else
        return bytes & ~(Word{1} << (63 - std::countl_zero(bytes)));
}

// The text's first and last bytes are tested at eight places at once; only
// where both match are the bytes between compared.
class TextFinder {
public:
    TextFinder(std::string_view texts, std::string_view text)
        : texts_(texts), text_(text), first_(Repeated(text.front())), last_(Repeated(text.back()))
    {
    }

    std::size_t Find(std::size_t from) const
    {
        const std::size_t span = text_.size() - 1;
        std::size_t at = from;
        for (; at + span + 2 * sizeof(Word) <= texts_.size(); at += 2 * sizeof(Word)) {
            const Word low = Candidates(at), high = Candidates(at + sizeof(Word));
            if ((low | high) == 0)
                continue;
            if (const std::size_t found = Confirmed(at, low); found != std::string_view::npos)
                return found;
            if (const std::size_t found = Confirmed(at + sizeof(Word), high); found != std::string_view::npos)
                return found;
        }
        return texts_.find(text_, at);
    }

private:
    // Flags the places at..at+7 where the text's first and last bytes match.
    Word Candidates(std::size_t at) const
    {
        const char* bytes = texts_.data() + at;
        return ZeroBytes((Load(bytes) ^ first_) | (Load(bytes + text_.size() - 1) ^ last_));
    }

    std::size_t Confirmed(std::size_t at, Word candidates) const
    {
        const std::size_t middle = text_.size() < 2 ? 0 : text_.size() - 2;
        for (; candidates != 0; candidates = WithoutFirstFlagged(candidates)) {
            const std::size_t place = at + FirstFlagged(candidates);
            if (std::memcmp(texts_.data() + place + 1, text_.data() + 1, middle) == 0)
                return place;
        }
        return std::string_view::npos;
    }

    std::string_view texts_;
    std::string_view text_;
    Word first_;
    Word last_;
};

} // namespace

std::size_t FindTextByWords(std::string_view texts, std::string_view text, std::size_t from)
{
    if (text.size() < 2)
        return texts.find(text, from);
    return TextFinder(texts, text).Find(from);
}

std::size_t FindText(std::string_view texts, std::string_view text, std::size_t from)
{
    if (text.size() >= kLongTextBytes)
        return FindLongText(texts, text, from);
    return FindTextByWords(texts, text, from);
}

} // namespace tamsel
