// Any list file, 8-bit or UTF-16 after its mark: every row has the fields
// asked for, no line and no character is lost, and the same text loads the
// same rows whatever its encoding and whatever CRs it holds.
#include "core/list_file.h"
#include "core/windows1252.h"
#include "require.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tamsel::ListRow;
using Rows = std::vector<ListRow>;

// Wide loads make rows times columns fields; past this they cost more than
// they find.
constexpr std::size_t kMaxWideFields = 1 << 16;

using tamsel::fuzz::Require;

bool HasMark(std::string_view bytes)
{
    return bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE';
}

// The characters the loader should see, decoded here unit by unit.
std::u16string DecodedUnits(std::string_view bytes)
{
    std::u16string units;
    if (!HasMark(bytes)) {
        for (char c : bytes)
            units += tamsel::Windows1252ToUnicode(static_cast<unsigned char>(c));
        return units;
    }
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto low = static_cast<unsigned char>(bytes[i]);
        const auto high = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<char16_t>(low | (high << 8));
    }
    return units;
}

std::string MarkedUtf16(std::u16string_view units)
{
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::size_t ExpectedRowCount(std::u16string_view text)
{
    const std::size_t lastEnd = text.rfind(u'\n');
    const std::u16string_view tail = lastEnd == std::u16string_view::npos ? text : text.substr(lastEnd + 1);
    const bool tailIsRow = tail.find_first_not_of(u'\r') != std::u16string_view::npos;
    return static_cast<std::size_t>(std::ranges::count(text, u'\n')) + (tailIsRow ? 1 : 0);
}

// Enough columns for every field of the longest line.
std::size_t WideColumns(std::u16string_view text)
{
    std::size_t widest = 1;
    std::size_t fields = 1;
    for (char16_t c : text) {
        fields = c == u'\n' ? 1 : fields + (c == u'\t' ? 1 : 0);
        widest = std::max(widest, fields);
    }
    return widest;
}

bool IsMarkup(char16_t c)
{
    return c == u'\r' || c == u'\n' || c == u'"' || c == u'|' || c == u'\t';
}

std::u16string PlainUnits(std::u16string_view text)
{
    std::u16string plain;
    std::ranges::copy_if(text, std::back_inserter(plain), [](char16_t c) { return !IsMarkup(c); });
    return plain;
}

// A field's only line breaks are the CR LF pairs a "|" became.
void CheckField(std::u16string_view field)
{
    Require(field.find_first_of(u"\"|") == std::u16string_view::npos);
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == u'\r')
            Require(i + 1 < field.size() && field[i + 1] == u'\n');
        if (field[i] == u'\n')
            Require(i > 0 && field[i - 1] == u'\r');
    }
}

void CheckShape(const Rows& rows, std::u16string_view text, std::size_t columns)
{
    Require(rows.size() == ExpectedRowCount(text));
    for (const ListRow& row : rows) {
        Require(row.size() == columns);
        for (const std::u16string& field : row)
            CheckField(field);
    }
}

// With room for every field, all plain characters come out in order, each
// "|" as one CR LF, and only quoted tabs inside fields.
void CheckNothingLost(const Rows& rows, std::u16string_view text)
{
    std::u16string plain;
    std::size_t lineBreaks = 0;
    std::size_t tabs = 0;
    for (const ListRow& row : rows) {
        for (const std::u16string& field : row) {
            plain += PlainUnits(field);
            lineBreaks += static_cast<std::size_t>(std::ranges::count(field, u'\n'));
            tabs += static_cast<std::size_t>(std::ranges::count(field, u'\t'));
        }
    }
    Require(plain == PlainUnits(text));
    Require(lineBreaks == static_cast<std::size_t>(std::ranges::count(text, u'|')));
    const auto textTabs = static_cast<std::size_t>(std::ranges::count(text, u'\t'));
    Require(text.find(u'"') == std::u16string_view::npos ? tabs == 0 : tabs <= textTabs);
}

// Fewer columns cut each wide row short; more pad it with empty fields.
void CheckColumnsCut(const Rows& narrow, const Rows& wide)
{
    for (std::size_t i = 0; i < narrow.size(); ++i) {
        for (std::size_t j = 0; j < narrow[i].size(); ++j)
            Require(j < wide[i].size() ? narrow[i][j] == wide[i][j] : narrow[i][j].empty());
    }
}

std::u16string WithoutCr(std::u16string_view text)
{
    std::u16string kept;
    std::ranges::copy_if(text, std::back_inserter(kept), [](char16_t c) { return c != u'\r'; });
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string text = DecodedUnits(bytes);
    const std::size_t wideColumns = WideColumns(text);
    const bool wideFits = (ExpectedRowCount(text) + 1) * wideColumns <= kMaxWideFields;
    const Rows wide = wideFits ? tamsel::LoadListRows(bytes, wideColumns) : Rows();
    if (wideFits) {
        CheckShape(wide, text, wideColumns);
        CheckNothingLost(wide, text);
    }
    const std::string recoded = MarkedUtf16(text);
    const std::string recodedWithoutCr = MarkedUtf16(WithoutCr(text));
    for (std::size_t columns : {0, 1, 2, 5}) {
        const Rows rows = tamsel::LoadListRows(bytes, columns);
        CheckShape(rows, text, columns);
        if (wideFits)
            CheckColumnsCut(rows, wide);
        Require(tamsel::LoadListRows(recoded, columns) == rows);
        Require(tamsel::LoadListRows(recodedWithoutCr, columns) == rows);
    }
    return 0;
}
