/*
 * Converts text between QString and UTF-8; FromUtf8 takes the length from the view, which need not
 * end in a null character.
 */
#include "platform/utf8_text.h"

namespace tamsel::platform {

std::string ToUtf8(const QString& text)
{
    return text.toStdString();
}

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace tamsel::platform
