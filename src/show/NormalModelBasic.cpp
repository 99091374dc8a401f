#include "show/NormalModelBasic.h"

#include "bridge/Commander.h"
#include "physics/Collider.h"
#include "show/behaviours/Turners.h"

namespace arshow {

void NormalModelBasic::Awake() {
    ModelBasic::Awake();
    selectable = GetOrAdd<Selectable>();
    AddTapCollider();
}

void NormalModelBasic::Start() {
    ModelBasic::Start();
    selectable->tapped.Listen(this, [this] { GetRewards(false); });

    // An operator places a model that stands still.
    if (CurrentPlayMode() != PlayMode::Collect) return;
    for (const auto& spin : Self()->FindAllBelow<ModelRotate>()) spin->SetEnabled(false);
}

void NormalModelBasic::AddTapCollider() {
    if (Self()->FindBelow<Collider>() || GetBounds().Size() == Vector3()) return;

    // The bounds are the world's, so the collider keeps the world's axes and scale.
    const auto holder = SceneObject::Create("Collider");
    holder->SetParent(Self());
    holder->SetLocalPosition({});
    const auto box = holder->Add<BoxCollider>();
    box->center = GetBounds().center - Self()->Position();
    box->size = GetBounds().Size();
}

}  // namespace arshow
