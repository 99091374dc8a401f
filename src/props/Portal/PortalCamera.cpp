/*
 * Puts its camera's view on the plane's own material, again at each enabling. A main camera has to
 * exist by `Awake()`.
 */
#include "props/Portal/PortalCamera.h"

#include "props/Portal/PortalView.h"

namespace arshow {

void PortalCamera::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("_plane", _plane);
}

void PortalCamera::Awake() {
    _camera = Get<Camera>();
    if (_plane) material = _plane->OwnMaterial();
    mainCameraTransform = Camera::Main()->Self();
}

void PortalCamera::CreateViewTexture() { viewTexture = ShowViewOn(*_camera, material); }

}  // namespace arshow
