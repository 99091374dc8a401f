#pragma once

#include "animation/ClipPlayer.h"
#include "media/AudioSource.h"
#include "scene/Template.h"

namespace arshow {

/// Drawing and loosing, for a component whose object has an audio source and a clip player with the clips
/// "Draw" and "Shoot".
class BowMechanism {
public:
    /// Grows to `maxPower` within a second of drawing.
    float power = 0;

protected:
    void AddBowFields(FieldList& fields);
    /// For the component's Awake().
    void Mount(Ref<SceneObject> object);

    /// Nocks an arrow and starts to draw.
    void Draw();
    /// One frame of drawing.
    void Pull();
    /// Gives the new arrow, which has no speed yet.
    Ref<SceneObject> Loose();
    /// Puts the string back and the nocked arrow away, without a shot.
    void Relax();

    Ref<AudioSource> m_AudioSource;

private:
    void ShowNockedArrow(bool shown) const;

    /// The nocked arrow, where shots start.
    Ref<SceneObject> arrowSpawn;
    Shared<Template> projectile;
    Shared<AudioClip> shootSound;
    int maxPower = 2000;
    /// Seconds after its shot at which an arrow is destroyed, with `destroyArrows`.
    float destroyTime = 10;
    bool destroyArrows = false;

    Ref<SceneObject> bow;
    Ref<ClipPlayer> m_Animation;
};

}  // namespace arshow
