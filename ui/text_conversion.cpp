#include "ui/text_conversion.h"

#include "core/windows1252.h"

namespace tamsel::ui {

QString FromWindows1252(std::string_view text)
{
    const std::u16string converted = Windows1252ToUtf16(text);
    return QString::fromUtf16(converted.data(), static_cast<qsizetype>(converted.size()));
}

std::string ToWindows1252(const QString& text)
{
    return Utf16ToWindows1252(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

bool FitsWindows1252(const QString& text)
{
    return tamsel::FitsWindows1252(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

} // namespace tamsel::ui
