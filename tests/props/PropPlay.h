#pragma once

#include <fmt/format.h>

#include "kit/Play.h"

namespace arshow {

/// A player that draws as cheaply as it can, for the many frames that the props' animations take.
class PropPlay : public Play {
public:
    explicit PropPlay(const std::string& room = "gallery") : Play(SetupFor(room)) {}

    static inline const Size kScreen{90, 160};
    static inline const Vector2 kMiddle = kScreen / 2;

private:
    static PlaySetup SetupFor(const std::string& room) {
        PlaySetup setup{.camera = SamplePath("rooms/" + room + ".json"), .screen = kScreen};
        setup.player.engine.graphics.smoothEdges = false;
        return setup;
    }
};

/// The asset of a bundle. `info` are further members of its record, and `more` of the asset itself.
inline std::string BundleAsset(const std::string& name, const std::string& type, const std::string& bundle,
                               const std::string& more = "", const std::string& info = "") {
    return AssetJson(name, type,
                     fmt::format(R"({{"modelName": "{}"{}{}}})", bundle, info.empty() ? "" : ", ", info),
                     more);
}

}  // namespace arshow
