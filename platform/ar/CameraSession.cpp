/*
 * Opens and closes the device's camera for a session and remembers which picture was shown last.
 * NewFrame() offers a frame until Show() records its index, so a picture is handled once however
 * often the session advances.
 */
#include "ar/CameraSession.h"

#include "core/Error.h"

namespace arshow {

bool CameraSession::OpenCamera() {
    if (open) return true;
    try {
        Device::Get().StartCamera();
        open = true;
    } catch (const Error& error) {
        // A failure leaves the camera marked as closed, so a later call tries again.
        LogWarning("The camera does not open: {}", error.what());
    }
    return open;
}

void CameraSession::CloseCamera() {
    if (!open) return;
    open = false;
    pictureIndex = -1;
    Device::Get().StopCamera();
    if (const Ref<Camera> camera = SessionCamera()) camera->ClearPicture();
}

const DeviceFrame* CameraSession::NewFrame() const {
    const DeviceFrame* frame = open ? Device::Get().Frame() : nullptr;
    return frame && frame->camera.index != pictureIndex ? frame : nullptr;
}

void CameraSession::Show(const CameraPicture& picture, const std::optional<Pose>& takenFrom) {
    // Recorded even without a main camera, or the same frame would be offered again.
    pictureIndex = picture.index;
    const Ref<Camera> camera = SessionCamera();
    if (!camera) return;
    camera->ShowPicture(picture);
    if (takenFrom) camera->Self()->SetWorldPose(*takenFrom);
}

bool ObtainCameraPermission() {
    Device& device = Device::Get();
    if (!device.HasCameraPermission()) device.RequestCameraPermission();
    return device.HasCameraPermission();
}

}  // namespace arshow
