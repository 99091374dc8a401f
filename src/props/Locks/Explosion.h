#pragma once

#include "scene/Component.h"

namespace arshow {

class Light;
class SpriteRenderer;

/// Plays once when its object is first shown, together with the sound and the particles there, and then
/// destroys that object. Hiding it does not hold it up.
class Explosion final : public Component {
public:
    void Fields(FieldList& fields) override;

    Event<> finished;

protected:
    void Awake() override;

private:
    void PlaySheet();

    /// A sprite sheet that is run through.
    Ref<SpriteRenderer> sheet;
    /// A light that dies down meanwhile.
    Ref<Light> flash;
    /// How long those two take. The explosion lasts until its sound has ended too.
    float seconds = 1;
};

}  // namespace arshow
