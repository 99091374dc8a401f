#pragma once

#include "media/AudioSource.h"
#include "show/ModelBasic.h"
#include "show/behaviours/Turners.h"

namespace arshow {

/// A windmill whose rotor speeds up with every puff of wind and slows down by itself. Wind wins its rewards.
class Windmill final : public SimpleModelBasic {
public:
    /// One hit of wind.
    void Rotate();
    /// One step of slowing down.
    void Speed();

protected:
    void Awake() override;
    void Start() override;

private:
    Ref<ModelRotate> modelRotate;
    Ref<AudioSource> audioSource;
};

}  // namespace arshow
