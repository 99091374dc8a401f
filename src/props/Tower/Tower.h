#pragma once

#include "media/AudioSource.h"
#include "render/Light.h"
#include "show/PasswordModelBasic.h"
#include "widgets/Image.h"
#include "widgets/Slider.h"

namespace arshow {

class ModelRotate;

/// A tower that comes alive once the tokens of its code have been dropped into its ring, in order.
class Tower final : public PasswordModelBasic {
public:
    void Fields(FieldList& fields) override;

    /// Enters a token's name as the next character of the code. A wrong one starts the code over.
    void Compare(const std::string& s);
    /// Clicks only while the win sound is the source's clip.
    void ClickSoundPlay();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    enum Clip { kClickClip, kRightClip, kWrongClip, kWinClip, kClipCount };

    void Flash(Color color);
    void Win();

    std::vector<Shared<AudioClip>> audioClips;
    /// The panel of tokens.
    Ref<SceneObject> numPan;
    Ref<Slider> slider;
    Color rightColor = Color::FromBytes(11, 228, 255);
    Color wrongColor = Color::FromBytes(255, 78, 78);
    /// The ring that flashes.
    Ref<Image> round;
    Ref<Light> winSpotLight;
    float winLightValue = 0;

    Ref<AudioSource> audioSource;
    std::vector<Ref<ModelRotate>> modelRotates;
    Color roundColor;
    Tween flash;
    Tween slide;
    /// How much of the code has been entered.
    std::size_t index = 0;
    std::string inputValue;
    bool isWinDue = false;
};

}  // namespace arshow
