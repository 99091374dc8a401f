/*
 * Carries out the steps of drawing and shooting for the bows that inherit it. Mount() must run
 * first, because drawing, loosing and relaxing use the audio source and clip player it looks up.
 * Draw() resets the power, Pull() raises it, and Loose() hands the new arrow to the caller, which
 * gives it a layer or a force.
 */
#include "props/AttackMonster/BowMechanism.h"

#include "render/Drawable.h"
#include "scene/World.h"

namespace arshow {
namespace {

constexpr std::string_view kDraw = "Draw";
constexpr std::string_view kShoot = "Shoot";

}  // namespace

void BowMechanism::AddBowFields(FieldList& fields) {
    fields.Require("arrowSpawn", arrowSpawn).Require("projectile", projectile).Add("shootSound", shootSound);
    fields.Add("maxPower", maxPower).Add("destroyTime", destroyTime).Add("destroyArrows", destroyArrows);
    fields.Add("power", power);
}

void BowMechanism::Mount(Ref<SceneObject> object) {
    bow = std::move(object);
    m_AudioSource = bow->Get<AudioSource>();
    m_Animation = bow->Get<ClipPlayer>();
}

void BowMechanism::Draw() {
    m_Animation->PlayOnce(kDraw);
    ShowNockedArrow(true);
    power = 0;
}

void BowMechanism::Pull() {
    // With maxPower at 2000, a frame of 0.02 seconds adds 40.
    if (power < maxPower) power += Time::Delta() * maxPower;
}

Ref<SceneObject> BowMechanism::Loose() {
    const float time = m_Animation->TimeOf(kDraw);
    // The share of the draw clip that has played: 0.3 seconds into a clip of 1.2 gives 0.25, and
    // so a quarter of the volume.
    const float drawn = time > 0 ? time / m_Animation->LengthOf(kDraw) : 0;
    // A share of 0 would make the shot silent, so it plays at full volume instead.
    m_AudioSource->volume = drawn > 0 ? drawn : 1;
    m_AudioSource->Play(shootSound);
    // The further it was drawn, the sooner the string is at rest.
    m_Animation->PlayOnce(kShoot, drawn);
    ShowNockedArrow(false);

    const auto arrow = projectile->Instantiate();
    // The arrow starts where the nocked one sits but points the way the bow does.
    arrow->SetWorldPose({arrowSpawn->Position(), bow->Rotation()});
    if (destroyArrows) arrow->DestroyAfter(destroyTime);
    return arrow;
}

void BowMechanism::Relax() {
    // Starting the clip at its end skips the movement of the string.
    m_Animation->PlayOnce(kShoot, m_Animation->LengthOf(kShoot));
    ShowNockedArrow(false);
}

void BowMechanism::ShowNockedArrow(bool shown) const {
    for (const auto& renderer : arrowSpawn->FindAllBelow<Renderer>()) renderer->SetEnabled(shown);
}

}  // namespace arshow
