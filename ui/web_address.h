#pragma once

#include <QString>
#include <QUrl>

namespace tamsel::ui {

// Whether an address is an http or https address with a host: the only
// kind the update checker fetches, follows or hands to the browser.
bool IsWebAddress(const QUrl& url);
bool IsWebAddress(const QString& text);

} // namespace tamsel::ui
