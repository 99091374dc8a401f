#pragma once

#include "props/Locks/ChestEnding.h"
#include "props/Locks/DialLock.h"

namespace arshow {

/// A treasure box that hands out its rewards once its dials show the code.
class TresureBox final : public DialLock {
public:
    void GetRewards(bool showButton) override { ending.Play(showButton); }

protected:
    void Awake() override;
    void Start() override;

private:
    ChestEnding ending;
};

}  // namespace arshow
