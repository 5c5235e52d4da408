#include "platform/qt_network.h"

#include <QNetworkInformation>

namespace tamsel::platform {

bool QtNetwork::IsConnected()
{
    // Without a backend that knows the reachability there is no reason to
    // refuse the check: the download fails on its own when offline.
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    const QNetworkInformation* information = QNetworkInformation::instance();
    return information == nullptr || information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

} // namespace tamsel::platform
