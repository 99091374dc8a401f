/*
 * Finds the room's video, picture and chest, then hands them the paths and the code before the
 * base class's `Start()` runs.
 */
#include "props/Portal/AnyWhereDoorConfig.h"

#include "AssetLoader/ResourcesManager.h"
#include "media/VideoPlayer.h"
#include "props/Portal/AnyWhereDoorChest.h"
#include "render/SpriteRenderer.h"

namespace arshow {

void AnyWhereDoorConfig::Awake() {
    videoPlayer = Child<VideoPlayer>("Model/Video");
    chest = Child<AnyWhereDoorChest>("Model/lockchest");
    spriteRenderer = Child<SpriteRenderer>("Model/Texture");
    AnyWhereDoor::Awake();
}

void AnyWhereDoorConfig::Start() {
    if (!texturePath.empty()) LoadPicture();
    if (!videoPath.empty()) videoPlayer->SetUrl(videoPath);
    // Assigned even when no code was given, so a password set on the chest earlier does not
    // survive.
    chest->password = password;
    AnyWhereDoor::Start();
}

void AnyWhereDoorConfig::LoadPicture() {
    const auto hang = [this](const Shared<PictureTexture>& texture) {
        // Without a texture, the sprite that is already there stays.
        if (texture) spriteRenderer->sprite = Make<Sprite>(texture);
    };
    ResourcesManager::Instance()->LoadTexture(this, texturePath, hang);
}

}  // namespace arshow
