#pragma once

#include "media/VideoPlayer.h"
#include "touch/Selectable.h"

namespace arshow {

/// Lets a tap play and pause the video on its object.
class AnyWhereDoorVideo final : public Component {
protected:
    void Start() override {
        Get<Selectable>()->tapped.Listen(this, [video = Get<VideoPlayer>()] {
            if (video->IsPlaying()) {
                video->Pause();
            } else {
                video->Play();
            }
        });
    }
};

}  // namespace arshow
