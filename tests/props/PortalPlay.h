#pragma once

#include "props/PropPlay.h"

namespace arshow {

/// Plays in a yard at whose middle the show is placed, so that a door there is walked through along z.
class PortalPlay : public PropPlay {
public:
    PortalPlay() : PropPlay("yard") {}

    void Place(const std::string& command) {
        Start(command);
        Walk(Vector3(0, 1.5f, -3), Vector3(), 0);
        Wait(1);  // Until the opening cover has faded.
        Tap(kMiddle);
        StandAt(-3);
    }

    /// Jumps there within one frame, and looks along z (1) or against it (-1).
    void StandAt(float z, float facing = 1, float x = 0) {
        Walk(Vector3(x, 1.5f, z), Vector3(x, 1.5f, z + facing), 0);
    }
};

}  // namespace arshow
