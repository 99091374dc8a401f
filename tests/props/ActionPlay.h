#pragma once

#include "props/PropPlay.h"
#include "scene/World.h"

namespace arshow {

/// A bundled model of the show, named like its bundle. `more` are further members of its asset.
struct PlacedProp {
    std::string bundle;
    std::string more;
};

/// Plays props on the lighthouse poster, whose centre is the world's origin.
class ActionPlay : public PropPlay {
public:
    /// `hidden` are only there to be rewards.
    void Show(const std::vector<PlacedProp>& props, const std::vector<PlacedProp>& hidden = {},
              const std::string& more = "") {
        std::vector<std::string> assets, names;
        for (const PlacedProp& prop : props) names.push_back(fmt::format(R"("{}")", prop.bundle));
        for (const auto& list : {props, hidden}) {
            for (const auto& [bundle, members] : list) {
                assets.push_back(BundleAsset(bundle, "simplemodel", bundle, members));
            }
        }
        Start(PosterCommand(assets, fmt::format("{}", fmt::join(names, ", ")), more));
        FacePoster();
    }

    void LoseAndFindPoster() {
        TurnAway();
        FacePoster();
    }

    /// Holds a finger on the middle of the screen and lets go.
    void Shoot(float seconds) {
        Press(kMiddle);
        Wait(seconds);
        Lift();
    }

    /// The objects of that name at the top of the scene, shown or not.
    static std::vector<Ref<SceneObject>> Loose(const std::string& name) {
        auto objects = World::Get().Roots();
        std::erase_if(objects, [&](const auto& object) { return object->name != name; });
        return objects;
    }
};

}  // namespace arshow
