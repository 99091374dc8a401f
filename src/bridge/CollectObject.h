/*
 * Packs an object's name and local transform into text fields and names them for the record.
 */
#pragma once

#include "common/VectorText.h"
#include "core/Record.h"
#include "scene/SceneObject.h"

namespace arshow {

/// Where an operator has put an object, as the host gets it.
struct CollectObject {
    static CollectObject Of(std::string assetName, const SceneObject& object) {
        // The values fill the members by position, so their order has to match the declarations
        // below: name, position, rotation, scale.
        return {std::move(assetName), Vector3Extends::ParseString(object.LocalPosition()),
                Vector3Extends::ParseString(object.LocalEulerAngles()),
                Vector3Extends::ParseString(object.LocalScale())};
    }

    void Fields(RecordFields& fields) {
        fields.Add("assetName", assetName)
            .Add("position", position)
            .Add("rotation", rotation)
            .Add("scale", scale);
    }

    std::string assetName;
    std::string position;
    std::string rotation;
    std::string scale;
};

}  // namespace arshow
