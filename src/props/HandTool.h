#pragma once

#include "show/ModelBasic.h"

namespace arshow {

/// A model that a player swings by touching the screen anywhere. Touches during a swing are ignored.
class HandTool : public SimpleModelBasic {
protected:
    void Awake() override;

    /// Sets `canTouch` again when it is over. It runs on tweens, which go on while the tool is hidden, so a
    /// lost target never leaves the tool half swung.
    virtual void Swing() = 0;

    bool canTouch = true;
};

}  // namespace arshow
