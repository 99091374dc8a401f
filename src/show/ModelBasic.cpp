#include "show/ModelBasic.h"

#include <utility>

#include "AssetLoader/ResourcesManager.h"
#include "bridge/Commander.h"
#include "common/Extends.h"
#include "render/MeshRenderer.h"
#include "scene/Catalog.h"
#include "show/ScanStage.h"
#include "show/behaviours/Movers.h"

namespace arshow {
namespace {

constexpr float kRiseDistance = 5;
constexpr float kRiseSeconds = 2;

bool IsOnImage() { return IsImageMode(CurrentCommand().scanMode); }

}  // namespace

void ModelBasic::Fields(FieldList& fields) {
    ObjectBasic::Fields(fields);
    fields.Add("isStartAnimation", isStartAnimation);
}

void ModelBasic::Show(Ref<SceneObject> parent, bool setInitValue, Action action) {
    if (Self()->IsActive() || restingPlace) return;
    Place(parent, setInitValue);
    if (isStartAnimation) return ShowMoveAnimation(std::move(action));

    ShowOwnTips();
    Self()->SetActive(true);
    if (action) action();
    OnShow();
}

void ModelBasic::Hide(Action action) {
    if (isFollowDevice) return;
    StopRising();
    if (!Self()->IsActive()) return;

    if (splash) splash->Destroy();
    if (action) action();
    OnHide();
    Self()->SetActive(false);
}

void ModelBasic::ShowMoveAnimation(Action action) {
    isStartAnimation = false;
    whenRisen = std::move(action);
    restingPlace = IsOnImage() ? initPos : Self()->LocalPosition();
    // It comes out of the picture toward the viewer, or elsewhere from behind its own front.
    const Vector3 back = IsOnImage() ? kForward : Self()->LocalRotation() * -kFront;
    SetLocalPosition(*restingPlace + kRiseDistance * back);

    ResourcesManager::Instance()->LoadPrefab(this, "Splash", [this](const Shared<Template>& loaded) {
        // The target may have been lost while the splash was loading.
        if (restingPlace) Rise(*loaded);
    });
}

void ModelBasic::Rise(const Template& splashTemplate) {
    Self()->SetActive(true);
    splash = TransformExtends(splashTemplate.Instantiate(ScanStage::Instance()->MaskPlane()))
                 .SetLocalRotation(FromEuler({90, 0, 0}))
                 .SetLocalPosition({0, 0.03f, 0});
    PlaceMaskPlane(IsOnImage());

    const Vector3 rest = restingPlace.value();
    tween = IsOnImage() ? TweenLocalPosition(Self(), Axis::Z, rest.z, kRiseSeconds)
                        : TweenLocalPosition(Self(), rest, kRiseSeconds);
    tween.OnComplete(this, [this] { FinishRising(); });
}

void ModelBasic::FinishRising() {
    if (!restingPlace) return;
    StopRising();
    // A model that granted its rewards on the way up has left the view, and the tip line, to them.
    const bool hasGone = splash && !Self()->IsActive();
    if (!hasGone) {
        Self()->SetActive(true);
        ShowOwnTips();
    }
    if (const Action action = std::exchange(whenRisen, {})) action();
    if (!hasGone) OnShow();
}

void ModelBasic::PlaceMaskPlane(bool onImage) {
    const auto scan = ScanStage::Instance();
    const auto parent = Self()->Parent();
    scan->SetMaskPlaneParent(onImage && isFollowDevice ? parent : nullptr);
    if (onImage) {
        scan->SetMaskPlaneLocalPosition(initPos);
        scan->SetMaskPlaneLocalRotation({});
    } else {
        const Vector3 rest = restingPlace.value();
        scan->SetMaskPlanePosition(parent ? parent->PointToWorld(rest) : rest);
        // Across the model's front, as it stands in the world, so that it comes out where it will rest.
        scan->SetMaskPlaneRotation(Self()->EulerAngles());
    }
    scan->ShowMaskPlane();
    showsMaskPlane = true;
}

void ModelBasic::StopRising() {
    tween.Kill();
    // An operator's objects are shown again where they are, which must not be half-way up.
    if (restingPlace) SetLocalPosition(*std::exchange(restingPlace, {}));
    GiveBackMaskPlane();
}

void ModelBasic::GiveBackMaskPlane() {
    const auto stage = ScanStage::Existing();
    if (std::exchange(showsMaskPlane, false) && stage) stage->HideMaskPlane();
}

void ModelBasic::OnDestroy() {
    // A model that goes on its way up must not leave the plane standing for the others.
    GiveBackMaskPlane();
    ObjectBasic::OnDestroy();
}

const Bounds& ModelBasic::GetBounds() {
    if (bounds.Size() != Vector3()) return bounds;
    const auto renderers = Self()->FindAllBelow<Renderer>();
    bounds = renderers.empty() ? Bounds{} : renderers.front()->WorldBounds();
    for (const auto& renderer : renderers) bounds.Enclose(renderer->WorldBounds());
    return bounds;
}

void ModelBasic::CreateCubeMask(const Bounds& box, Action action) {
    if (box.Size() == Vector3()) return;
    Self()->SetActive(true);

    const float scale = Self()->LocalScale().x;
    const Ref<SceneObject> cube = GameobjectExtends(SceneObject::Create("Cube"))
                                      .SetParent(Self())
                                      .SetLocalScale(box.Size() / scale)
                                      .SetPosition(box.center);
    const auto renderer = cube->Add<MeshRenderer>();
    renderer->mesh = PrimitiveMesh(Primitive::Cube);
    renderer->material = LoadBuiltIn<Material>("materials/MaskPlane.json");

    const auto lift = cube->Add<MoveUp>();
    lift->currenty = box.Size().y / scale + cube->LocalPosition().y;
    lift->moveEnd.Listen(this, [this, action = std::move(action)] {
        if (action) action();
        OnShow();
    });
}

}  // namespace arshow
