#pragma once

#include "media/AudioSource.h"
#include "show/ModelBasic.h"

namespace arshow {

/// Plays its record once its crank has been wound, and grants its rewards when the music has ended. While it
/// is hidden the music waits.
class Gramophone final : public SimpleModelBasic {
public:
    void Fields(FieldList& fields) override;

    void CDPlay();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    /// The record.
    Ref<SceneObject> cd;

    Ref<AudioSource> audioSource;
    Tween tween;
    /// Seconds of the music; empty before and after it.
    std::optional<float> played;
};

}  // namespace arshow
