#pragma once

#include "props/PropPlay.h"

namespace arshow {

/// A sample prop as an asset that stands before the poster. `more` replaces or adds members.
inline std::string Prop(const std::string& name, const std::string& bundle, const std::string& more = "",
                        const std::string& code = R"("password": "1")") {
    return BundleAsset(name, bundle == "Chest" ? "normalmodel" : "passwordmodel", bundle,
                       R"("position": "0,-0.4,-0.25", "scale": "0.8")" + (more.empty() ? "" : ", " + more),
                       code);
}

inline std::string Star(const std::string& name, const std::string& more = R"("scale": "0.3")") {
    return AssetJson(name, "gltf", R"({"modelName": "star.glb"})", more);
}

/// Plays a show whose poster shows the asset "prop".
class LockPlay : public PropPlay {
public:
    explicit LockPlay(const std::vector<std::string>& assets, const std::string& more = "") {
        Start(PosterCommand(assets, R"("prop")", more));
        FacePoster();
    }

    /// Downward swipes turn a dial on, upward ones (a negative count) back. Does not wait for the last turn.
    void Swipe(const Place& from, int count) {
        for (int swipe = 0; swipe < std::abs(count); ++swipe) {
            Press(from);
            Move(Aim(from) + Vector2(0, count > 0 ? -10 : 10), 0);
            Lift();
        }
    }

    void TapAll(std::initializer_list<std::string> paths) {
        for (const std::string& path : paths) Tap(path);
    }

    /// Far enough for the animation of a chest or the explosion of the bomb.
    void WaitForEnding() { Wait(2.5f); }
};

}  // namespace arshow
