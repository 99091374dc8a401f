#pragma once

#include <array>

#include "media/AudioSource.h"
#include "props/Turning/SpringWheel.h"
#include "show/PasswordModelBasic.h"
#include "touch/Selectable.h"

namespace arshow {

class Button;

/// A telephone whose code is dialled: a finger drags a digit's hole to the stop and lets go. The dial is
/// "Model/Wheel", and its holes are the selectables below its child "Keys", each named by its digit.
class DialTelephone final : public PasswordModelBasic {
public:
    void Fields(FieldList& fields) override;

    void HandleFingerDown(const Ref<Finger>& finger);
    void HandleFingerUpdate(const Ref<Finger>& finger);
    void HandleFingerUp(const Ref<Finger>& finger);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnShow() override { UIPlane->SetActive(true); }
    void OnHide() override { UIPlane->SetActive(false); }

private:
    /// By digit: how many degrees its hole is from the finger stop.
    static constexpr std::array<float, 10> angleList{314, 52, 82, 112, 142, 170, 198, 228, 257, 285};
    static constexpr int kNoDigit = 10;

    enum Source { kDialSource, kResultSource };
    enum Clip { kTurnClip, kReturnClip, kErrorClip, kClipCount };

    void SelectHole(int digit, const Ref<Finger>& finger);
    void Release();
    bool IsCodeComplete() const;
    void Accept();
    void Refuse();
    /// Plays a file of the route once it has loaded, then calls `then`.
    void PlayResult(const std::string& file, Action then = {});

    /// How many degrees before the stop a digit counts as dialled.
    float interval = 0;
    Ref<Label> inputText;
    /// The panel with the code and the delete button.
    Ref<SceneObject> UIPlane;
    Ref<Button> deleteButton;
    std::vector<Shared<AudioClip>> audioClips;

    SpringWheel wheel;
    std::vector<Ref<Selectable>> keys;
    std::vector<Ref<AudioSource>> audioSources;

    /// The digit of the hole that was last taken.
    int touchNum = kNoDigit;
    /// The digit that this turn has entered.
    int saveNum = kNoDigit;
    /// The dial follows its finger, which has not passed the stop.
    bool startDrag = false;
    /// The turning sound is still to come in this turn.
    bool canBoPanPlay = true;
    /// It has turned far enough to be heard springing back.
    bool boPanRotate = false;
    bool playCompleted = false;
    bool rightSoundBegan = false;
};

}  // namespace arshow
