#pragma once

#include "props/Portal/AnyWhereDoor.h"

namespace arshow {

class AnyWhereDoorChest;
class SpriteRenderer;
class VideoPlayer;

/// A portal door whose room has a video, a picture and a locked chest, which the command fills in.
class AnyWhereDoorConfig final : public AnyWhereDoor {
public:
    /// An address.
    std::string videoPath;
    /// A file of the route; empty for none.
    std::string texturePath;
    /// The chest's code.
    std::optional<std::string> password;

protected:
    void Awake() override;
    void Start() override;

private:
    void LoadPicture();

    Ref<VideoPlayer> videoPlayer;
    Ref<AnyWhereDoorChest> chest;
    Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace arshow
