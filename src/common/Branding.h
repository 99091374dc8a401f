#pragma once

#include <string>

#include "engine/Application.h"

namespace arshow {

/// One host application, named in the player's settings, gets loading pictures of its own.
class Branding : public Service<Branding> {
public:
    explicit Branding(std::string alternateIdentifier)
        : alternateIdentifier(std::move(alternateIdentifier)) {}

    bool IsAlternate() const {
        return !alternateIdentifier.empty() &&
               Application::Get().Settings().identifier == alternateIdentifier;
    }

private:
    std::string alternateIdentifier;
};

}  // namespace arshow
