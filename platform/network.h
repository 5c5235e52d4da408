#pragma once

namespace tamsel::platform {

// What the system knows about the computer's Internet connection.
class Network {
public:
    virtual ~Network() = default;
    // No only when the system reports that the computer is offline; when it
    // cannot tell, yes, and the download itself shows whether the server is
    // reachable.
    virtual bool IsConnected() = 0;
};

} // namespace tamsel::platform
