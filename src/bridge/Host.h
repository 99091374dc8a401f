#pragma once

#include <memory>
#include <string>

#include "core/Service.h"

namespace arshow {

/// What receives the player's messages.
class HostActivity {
public:
    virtual ~HostActivity() = default;

    /// Calls a method such as "U3d_SendMsg" with its one argument. May throw, and may hand the player its
    /// next command.
    virtual void Call(const std::string& method, const std::string& value) = 0;
};

/// The application that embeds the player. It makes one of these before the player and keeps it as long.
class Host : public Service<Host> {
public:
    virtual ~Host() = default;

    /// Asked at the first message that is sent; the answer is kept. Null while there is none.
    virtual std::shared_ptr<HostActivity> CurrentActivity() = 0;
};

}  // namespace arshow
