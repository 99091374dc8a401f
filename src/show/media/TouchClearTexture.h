#pragma once

#include "media/AudioSource.h"
#include "render/MeshRenderer.h"

namespace arshow {

class MainCameraRay;

/// The mask of a scratch-off object: a private copy of a picture that fingers rub away. It fades out when a
/// finger lifts with enough of it cleared.
class TouchClearTexture final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Starts afresh with a copy of the picture. Without one, or with one that covers nothing, the mask
    /// counts as finished from the start and raises no event, so that the task can still be passed.
    void SetTexture(const Shared<PictureTexture>& picture);
    /// Erases a disc around a texture coordinate.
    void CheckPoint(Vector2 point);
    void ClearStop(bool fingerDown);
    /// Finishes the mask if enough of it is cleared.
    void CompareRate();

    /// A finished mask stays hidden.
    void Show() { Self()->SetActive(!clearFinished); }
    void Hide() { Self()->SetActive(false); }

    /// The eraser's radius in texels.
    int brushSize = 50;
    bool clearFinished = false;
    /// Raised when the mask has faded out.
    Event<> finishEvent;

protected:
    void Awake() override;

private:
    bool IsScratchable() const { return texture && !clearFinished; }

    Ref<MainCameraRay> mainCameraRay;
    Ref<MeshRenderer> meshRender;
    Shared<PictureTexture> texture;
    float textureWidth = 0;
    float textureHeight = 0;
    /// A finger has rubbed this mask since the last one lifted.
    bool rubbed = false;
    /// How many texels were not clear at first, and how many of those have been cleared.
    int maxColorA = 0;
    int colorA = 0;
    /// The percentage that finishes the mask, and the one last measured.
    int finishRate = 70;
    double clearRate = 0;
    Ref<AudioSource> audioSource;
    /// The sounds of scratching and of finishing.
    std::vector<Shared<AudioClip>> audioClips;
};

}  // namespace arshow
