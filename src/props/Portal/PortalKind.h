#pragma once

#include "show/ModelKinds.h"

namespace arshow {

/// The `assetInfo` of the kind "renyimen".
struct AnyWhereDoorData : SimpleModel {
    std::string videoName;
    /// The code of the room's chest.
    std::optional<std::string> password;
    std::string textureName;

    void Fields(RecordFields& fields) {
        SimpleModel::Fields(fields);
        fields.Add("videoName", videoName).Add("password", password).Add("textureName", textureName);
    }
};

void CreateRenYiMen(ShowManager& show, const Asset& asset);

}  // namespace arshow
