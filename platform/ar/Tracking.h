#pragma once

#include "core/Service.h"

namespace arshow {

class Catalog;

/// Hands the device's frames to the sessions of the scene.
class Tracking : public Service<Tracking> {
public:
    /// After the device's step.
    void Step();
    /// The index of the camera picture on screen; -1 when there is none.
    int PictureIndex() const;
};

void RegisterAr(Catalog& catalog);

}  // namespace arshow
