#pragma once

#include "device/Device.h"
#include "render/Camera.h"

namespace arshow {

/// Base of the components that run the device's camera and show its pictures behind the main camera. A scene
/// has one. The camera closes when the session is disabled or destroyed.
class CameraSession : public Component {
public:
    /// Once a frame, after the device's step.
    virtual void Advance() = 0;
    /// The index of the camera picture on screen; -1 when there is none.
    int PictureIndex() const { return pictureIndex; }
    Ref<Camera> SessionCamera() const { return Camera::Main(); }

protected:
    void OnDisable() override { CloseCamera(); }

    /// Tells whether it is open then; why not is logged as a warning.
    bool OpenCamera();
    /// Takes the picture off the screen too.
    void CloseCamera();

    /// The device's frame, when it is one that has not been shown yet; else null.
    const DeviceFrame* NewFrame() const;
    /// Shows a picture, and moves the main camera to where it was taken, if that is known.
    void Show(const CameraPicture& picture, const std::optional<Pose>& takenFrom);

private:
    bool open = false;
    int pictureIndex = -1;
};

/// Whether the camera may be used, after asking the user if need be.
bool ObtainCameraPermission();

}  // namespace arshow
