/*
 * Converts between tabular text rows and the bytes of a list file. Writing puts the mark and the
 * encoded lines into one buffer and replaces the file with it. Loading picks the encoding from the
 * first two bytes, decodes everything to UTF-16, cuts it at each LF and parses each piece into a
 * fixed number of fields.
 */
#include "core/list_file.h"

#include "core/windows1252.h"

namespace tamsel {
namespace {

void AppendUtf16Le(std::string& bytes, std::u16string_view text)
{
    // Shifting and masking fix the byte order whatever the machine uses: 0x20AC is written as AC,
    // then 20.
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
}

bool HasUtf16Mark(std::string_view bytes)
{
    return bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE';
}

std::u16string DecodeUtf16Le(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // The unsigned casts stop a byte of 0x80 or more from being sign-extended and spoiling the
        // other half of the unit.
        const auto low = static_cast<unsigned char>(bytes[i]);
        const auto high = static_cast<unsigned char>(bytes[i + 1]);
        text += static_cast<char16_t>(low | (high << 8));
    }
    return text;
}

std::u16string DecodeListText(std::string_view bytes)
{
    if (HasUtf16Mark(bytes))
        return DecodeUtf16Le(bytes.substr(2));
    return Windows1252ToUtf16(bytes);
}

// Quote state starts afresh for each line and LF has already been cut away, so a quoted field
// cannot span rows. A tab between quotes reaches the last branch and is kept as text; an unclosed
// quote keeps later tabs in the same field.
ListRow ParseRow(std::u16string_view line, std::size_t columns)
{
    ListRow row;
    std::u16string field;
    bool quoted = false;
    for (char16_t c : line) {
        if (c == u'\r')
            continue;
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u'\t' && !quoted) {
            row.push_back(std::move(field));
            // A moved-from string has an unspecified value, so it is emptied before the next field
            // is collected.
            field.clear();
        } else if (c == u'|') {
            field += u"\r\n";
        } else {
            field += c;
        }
    }
    // The last field has no tab after it and is added here, which gives even an empty line one
    // field before the resize.
    row.push_back(std::move(field));
    row.resize(columns);
    return row;
}

bool HoldsMoreThanCr(std::u16string_view text)
{
    return text.find_first_not_of(u'\r') != std::u16string_view::npos;
}

} // namespace

FileError WriteUtf16LinesCrLf(const std::string& path, std::span<const std::u16string_view> lines)
{
    std::string bytes = "\xFF\xFE";
    for (std::u16string_view line : lines) {
        AppendUtf16Le(bytes, line);
        AppendUtf16Le(bytes, u"\r\n");
    }
    return WriteFileAtomically(path, bytes);
}

std::vector<ListRow> LoadListRows(std::string_view bytes, std::size_t columns)
{
    const std::u16string text = DecodeListText(bytes);
    const std::u16string_view all(text);
    std::vector<ListRow> rows;
    std::size_t start = 0;
    for (std::size_t end = all.find(u'\n'); end != std::u16string_view::npos; end = all.find(u'\n', start)) {
        rows.push_back(ParseRow(all.substr(start, end - start), columns));
        start = end + 1;
    }
    // After the loop start is just past the last LF. Text that ends in LF leaves nothing here and
    // so adds no extra row.
    if (HoldsMoreThanCr(all.substr(start)))
        rows.push_back(ParseRow(all.substr(start), columns));
    return rows;
}

} // namespace tamsel
