#pragma once

#include "media/AudioSource.h"
#include "props/turning/SpringWheel.h"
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
    enum Source { kDialSource, kResultSource, kSourceCount };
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

    /// What has happened since a finger came down on a hole.
    struct Dialling {
        int touchNum = 0;
        bool sounded = false;
        bool entered = false;
        bool passedStop = false;
    };
    Dialling dialling;
    bool playCompleted = false;
    bool rightSoundBegan = false;
};

}  // namespace arshow
