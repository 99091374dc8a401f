#pragma once

#include "props/Locks/ChestEnding.h"
#include "show/NormalModelBasic.h"

namespace arshow {

/// A chest that a tap opens.
class Chest final : public NormalModelBasic {
public:
    void GetRewards(bool showButton) override { ending.Play(showButton); }

protected:
    void Awake() override;

private:
    ChestEnding ending;
};

}  // namespace arshow
