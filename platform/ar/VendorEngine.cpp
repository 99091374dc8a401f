/*
 * Offers the device through an engine's set of calls and reports failures by throwing
 * VendorFailure. A session has to be created before Resume() opens the camera, and only then does
 * Advance() show pictures. Answers to permission requests wait in a queue until RunCallbacks()
 * gives them out.
 */
#include "ar/VendorEngine.h"

#include <utility>

namespace arshow {

using Reason = VendorFailure::Reason;

void VendorEngine::Fields(FieldList& fields) {
    CameraSession::Fields(fields);
    fields.Add("verbose", verbose);
}

// True means that the caller can go on; false means that an install has been requested and the
// caller should ask again afterwards. TooOld and NotInstalled pass here, and CreateSession()
// throws for them.
bool VendorEngine::CheckInstall(bool userWishesInstall) {
    switch (Device::Get().VendorServiceState()) {
        case VendorService::InstallTimesOut:
            throw VendorFailure(Reason::ConnectionTimedOut);
        case VendorService::InstallDeclined:
            throw VendorFailure(Reason::InstallDeclined);
        case VendorService::DeviceNotCompatible:
            throw VendorFailure(Reason::DeviceNotCompatible);
        case VendorService::SystemNotCompatible:
            throw VendorFailure(Reason::SystemNotCompatible);
        case VendorService::Installable:
            // Still not there on the return from the installer.
            if (!userWishesInstall) throw VendorFailure(Reason::InstallDeclined);
            Device::Get().RequestVendorInstall();
            return false;
        default:
            return true;
    }
}

bool VendorEngine::HasPermission(std::string_view permission) const {
    // Permissions other than the camera's count as not granted.
    return permission == kCameraPermission && Device::Get().HasCameraPermission();
}

void VendorEngine::RequestPermission(std::string_view permission, std::function<void(bool)> answer) {
    const bool granted = permission == kCameraPermission && Device::Get().RequestCameraPermission();
    // The outcome is fixed now, but the answer is queued so that it does not run inside the
    // request.
    callbacks.emplace_back([answer = std::move(answer), granted] { answer(granted); });
}

void VendorEngine::RunCallbacks() {
    // The queue is emptied before its callbacks run. One that requests a permission again adds to
    // the new queue, which leaves this loop undisturbed and is served by the next call.
    for (const Action& callback : std::exchange(callbacks, {})) Guarded(callback);
}

void VendorEngine::CreateSession() {
    switch (Device::Get().VendorServiceState()) {
        case VendorService::Ready:
        // A session can be created in this state; it is Configure() that refuses.
        case VendorService::ConfigNotSupported:
            created = true;
            return;
        case VendorService::TooOld:
            throw VendorFailure(Reason::TooOld);
        case VendorService::Installable:
        case VendorService::NotInstalled:
            throw VendorFailure(Reason::NotInstalled);
        default:
            throw VendorFailure(Reason::DeviceNotCompatible);
    }
}

void VendorEngine::Configure(const VendorConfig& config) {
    if (Device::Get().VendorServiceState() == VendorService::ConfigNotSupported || !DeviceFindsPlanes()) {
        throw VendorFailure(Reason::ConfigNotSupported);
    }
    // Reached only when the configuration is accepted, so a refused one leaves the earlier choice
    // in force.
    finding = config.planeFinding;
}

void VendorEngine::Resume() {
    // Without a created session this does nothing, and does not throw either.
    if (!created) return;
    if (!HasPermission(kCameraPermission) || !OpenCamera()) throw VendorFailure(Reason::CameraDenied);
    running = true;
}

void VendorEngine::Stop() {
    // Clearing `created` as well means that Resume() has no effect until CreateSession() succeeds
    // again.
    created = running = hasMotion = false;
    CloseCamera();
}

void VendorEngine::Advance() {
    const DeviceFrame* frame = running ? NewFrame() : nullptr;
    if (!frame) return;
    hasMotion = frame->motion.has_value();
    Show(frame->camera, frame->motion);
}

std::vector<PlaneHit> VendorEngine::HitTest(Vector2 screenPoint) const {
    const Ref<Camera> camera = SessionCamera();
    std::vector<PlaneHit> hits;
    // The point is scaled from display to view size: (500, 1000) on a display of 1000 by 2000
    // becomes (250, 500) in a view of 500 by 1000. Hits beyond the planes' outlines are kept, and
    // `insidePolygon` tells them apart.
    CastAtPlanes(camera->ScreenRay(screenPoint / Vector2(display) * Vector2(camera->ViewSize())), finding,
                 hits);
    return hits;
}

void VendorEngine::LogDebug(std::string message) const {
    if (verbose) Log(LogKind::Info, std::move(message));
}

}  // namespace arshow
