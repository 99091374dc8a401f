#pragma once

#include "core/Dice.h"
#include "core/Service.h"

namespace arshow {

/// The dice that components throw. They fall the same way in every repeatable run, and only there.
class Luck final : public Service<Luck>, public Dice {
public:
    explicit Luck(bool repeatable) : Dice(repeatable ? 1 : std::random_device()()) {}
};

}  // namespace arshow
