#pragma once

#include "platform/network.h"

namespace tamsel::platform {

// Asks Qt's network information backend (NetworkManager, GLib) for the
// reachability of the network.
class QtNetwork : public Network {
public:
    bool IsConnected() override;
};

} // namespace tamsel::platform
