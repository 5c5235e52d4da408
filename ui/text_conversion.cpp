/*
 * Converts between QString and 8-bit texts by way of UTF-16, leaving the mapping of characters to
 * the core functions.
 */
#include "ui/text_conversion.h"

#include "core/name_list_encoding.h"
#include "core/windows1252.h"

namespace tamsel::ui {
namespace {

QString ToQString(const std::u16string& text)
{
    // The length is passed along, so a zero character inside the text does not end it.
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString FromWindows1252(std::string_view text)
{
    return ToQString(Windows1252ToUtf16(text));
}

QString FromNameListText(std::string_view text)
{
    return ToQString(NameListTextToUtf16(text));
}

std::string ToWindows1252(const QString& text)
{
    // The view borrows the QString's buffer and counts UTF-16 units, not characters.
    return Utf16ToWindows1252(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

bool FitsWindows1252(const QString& text)
{
    // Without the tamsel:: prefix, name lookup would stop at this function and not reach the
    // core's.
    return tamsel::FitsWindows1252(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

} // namespace tamsel::ui
