#include "props/Portal/AnyWhereDoor.h"

#include "props/Portal/PortalView.h"
#include "render/Drawable.h"

namespace arshow {
namespace {

constexpr int kRoomLayerBit = 1 << 9;
/// Layers 0, 1, 2, 4, 5, 6, 8 and 10.
constexpr int kRealWorldLayers = 1399;

bool IsMainCamera(const Collider& collider) { return collider.Self()->tag == "MainCamera"; }

}  // namespace

void AnyWhereDoor::Fields(FieldList& fields) {
    SimpleModelBasic::Fields(fields);
    fields.Require("portalCam", portalCam).Require("material", material).Require("portalPlane", portalPlane);
    fields.Add("maskPlanes", maskPlanes);
}

void AnyWhereDoor::Awake() {
    doorCollider = Child<DoorCollider>("Door/DoorCollider");
    PrepareMainCamera();
    TakeOwnMaterial();

    portalCam->Self()->SetParent(mainCamera->Self());
    portalCam->Self()->SetLocalPosition({});
    portalCam->Self()->SetLocalRotation({});
    portalCam->matchMainCamera = true;
}

void AnyWhereDoor::PrepareMainCamera() {
    mainCamera = Camera::Main();
    mainCamera->cullingMask = kRealWorldLayers;
    const auto box = mainCamera->GetOrAdd<BoxCollider>();
    box->size = {0.1f, 0.1f, 0.2f};
    box->isTrigger = true;
}

// The doors of one template would otherwise all show what one of their cameras has drawn.
void AnyWhereDoor::TakeOwnMaterial() {
    const auto own = Make<Material>(*material);
    for (const auto& surface : Self()->FindAllBelow<Renderer>(Among::All)) {
        if (surface->material == material) surface->material = own;
    }
    material = own;
}

void AnyWhereDoor::OnEnable() {
    SimpleModelBasic::OnEnable();
    // Not left to Start(): a picture may be drawn before that, and a camera without a texture draws on the
    // screen.
    CreateViewTexture();
    portalCam->SetEnabled(true);
    wasInFront = GetIsInFront();
}

void AnyWhereDoor::Start() {
    for (const auto& mask : maskPlanes) mask->SetActive(false);
    doorCollider->TriggerEnter.Listen(this, [this](const Ref<Collider>& other) {
        if (IsMainCamera(*other)) EnterFrame();
    });
    doorCollider->TriggerExit.Listen(this, [this](const Ref<Collider>& other) {
        if (IsMainCamera(*other)) LeaveFrame();
    });
}

void AnyWhereDoor::OnDisable() {
    SimpleModelBasic::OnDisable();
    if (portalCam) portalCam->SetEnabled(false);

    // A hidden trigger reports no exit, so the user counts as having stepped back.
    if (!isInFrame || !mainCamera) return;
    isInFrame = false;
    ShowWorld();
}

void AnyWhereDoor::CreateViewTexture() { viewTexture = ShowViewOn(*portalCam, material); }

bool AnyWhereDoor::GetIsInFront() const {
    const auto eye = mainCamera->Self();
    return Self()->PointToLocal(eye->Position() + eye->Forward() * mainCamera->nearClip).z >= 0;
}

void AnyWhereDoor::EnterFrame() {
    // A door that slides to its place past the user has not been walked through.
    if (IsRising()) return;

    // By now a fast camera may be past the middle of the frame, or through all of it.
    isFrontEnter = wasInFront;
    isInFrame = true;
    ShowWorld();
}

void AnyWhereDoor::LeaveFrame() {
    if (!isInFrame) return;
    if (GetIsInFront() != isFrontEnter) stayRealWord = !stayRealWord;
    isInFrame = false;
    ShowWorld();
}

void AnyWhereDoor::ShowWorld() {
    portalPlane->SetActive(stayRealWord && !isInFrame);
    for (const auto& mask : maskPlanes) mask->SetActive(!stayRealWord && !isInFrame);

    // In the frame, the user sees the world that lies ahead.
    const bool seesRoom = isInFrame ? stayRealWord : !stayRealWord;
    int& layers = mainCamera->cullingMask;
    layers = seesRoom ? layers | kRoomLayerBit : layers & ~kRoomLayerBit;
}

}  // namespace arshow
