#pragma once

#include <memory>

namespace arshow {

/// Lets the graphics card's copy of a resource find out that the resource is gone, on whichever thread that
/// happened, without the resource knowing of the card. A copy of a resource is another resource.
class Identity {
public:
    Identity() = default;
    Identity(const Identity&) {}
    Identity& operator=(const Identity& other) {
        if (&other != this) token = std::make_shared<char>();
        return *this;
    }
    ~Identity() = default;

    /// No other identity has this key for as long as anyone holds Watch().
    const void* Key() const { return token.get(); }
    std::weak_ptr<const void> Watch() const { return token; }

private:
    std::shared_ptr<const void> token = std::make_shared<char>();
};

}  // namespace arshow
