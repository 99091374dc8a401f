/*
 * Turns a finger press in play mode into one swing, with `canTouch` as the latch between presses.
 */
#include "props/HandTool.h"

#include "bridge/Commander.h"
#include "touch/Input.h"

namespace arshow {

void HandTool::Awake() {
    Input::Get().fingerDown.ListenWhileEnabled(this, [this] {
        if (!canTouch || CurrentPlayMode() != PlayMode::Play) return;
        canTouch = false;
        Swing();
    });
}

}  // namespace arshow
