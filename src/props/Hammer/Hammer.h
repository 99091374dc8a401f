#pragma once

#include "props/HandTool.h"

namespace arshow {

/// A hammer that swings down and back. Its collider and its body are on its own object.
class Hammer final : public HandTool {
public:
    /// It is on its way down, and knocks stones away.
    bool canWeedOut = false;

private:
    void Swing() override;
};

}  // namespace arshow
