/*
 * Judges an address by its scheme and host; the text overload parses first and then asks the QUrl
 * overload.
 */
#include "platform/web_address.h"

namespace tamsel::platform {

bool IsWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

bool IsWebAddress(const QString& text)
{
    return IsWebAddress(QUrl(text, QUrl::TolerantMode));
}

} // namespace tamsel::platform
