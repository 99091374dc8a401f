#pragma once

#include "media/AudioSource.h"
#include "show/PasswordModelBasic.h"

namespace arshow {

class BoPan;

/// A chest whose code is set on a row of dials.
class DialLock : public PasswordModelBasic {
public:
    void Fields(FieldList& fields) override;

    using PasswordModelBasic::ComparePassword;
    /// Takes the lock off and grants the rewards if the dials show the code.
    void ComparePassword();
    /// The digits that the dials show.
    std::string GetInputPassword() const;
    void PlayClickAudio() { audioSource->Play(boPanClip); }

protected:
    void Awake() override { audioSource = Get<AudioSource>(); }

    Ref<AudioSource> audioSource;
    Shared<AudioClip> openClip;

private:
    /// In the order of the code's digits.
    std::vector<Ref<BoPan>> boPans;
    /// What the last comparison read.
    std::string inputPassword;
    Ref<SceneObject> lockObj;
    Shared<AudioClip> boPanClip;
};

}  // namespace arshow
