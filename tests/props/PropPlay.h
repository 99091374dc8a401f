#pragma once

#include <fmt/format.h>

#include "kit/Play.h"

namespace arshow {

/// A player that draws as cheaply as it can, for the many frames that the props' animations take.
class PropPlay : public Play {
public:
    explicit PropPlay(PlaySetup setup = {}) : Play(WithoutSmoothing(std::move(setup))) {}

private:
    static PlaySetup WithoutSmoothing(PlaySetup setup) {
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
