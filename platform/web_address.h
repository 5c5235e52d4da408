#pragma once

#include <QString>
#include <QUrl>

namespace tamsel::platform {

// Whether an address is an http or https address with a host: the only kind
// of address the program fetches, follows or hands to the browser. Parsing
// is tolerant: payment page addresses carry plain spaces.
bool IsWebAddress(const QUrl& url);
bool IsWebAddress(const QString& text);

} // namespace tamsel::platform
