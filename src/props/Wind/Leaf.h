#pragma once

#include "media/AudioSource.h"
#include "props/HandTool.h"
#include "scene/Template.h"

namespace arshow {

/// A fan that swishes and sends out a gust from below the camera.
class Leaf final : public HandTool {
public:
    void Fields(FieldList& fields) override;

protected:
    void Awake() override;

private:
    void Swing() override;
    void SendGust() const;

    /// The gust.
    Shared<Template> effect;
    Ref<AudioSource> audioSource;
};

}  // namespace arshow
