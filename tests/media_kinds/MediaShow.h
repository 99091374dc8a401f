#pragma once

#include "kit/Play.h"
#include "render/Graphics.h"
#include "support/MediaFiles.h"
#include "support/Pixels.h"

namespace arshow {

/// A show of one object, "it", on the lighthouse poster, which is 4 by 3.
class MediaShow : public testing::Test {
protected:
    /// `info` holds the members of the asset's record, and `more` further members of the asset.
    void Start(const std::string& kind, const std::string& info, const std::string& more = "",
               const std::string& moreCommand = "") {
        const std::string members =
            R"("tips": "own tip", "position": "0,0,-0.01")" + (more.empty() ? "" : "," + more);
        play.Start(PosterCommand({AssetJson("it", kind, "{" + info + "}", members)}, R"("it")", moreCommand));
        while (play.IsShown("Canvas/OpenMask")) play.Wait();
    }

    void Show(const std::string& kind, const std::string& info, const std::string& more = "") {
        Start(kind, info, more);
        play.FacePoster();
    }

    /// Where a file has to go to be part of the route.
    std::string InRoute(const std::string& name) const { return play.Path("resource/sample/" + name); }

    /// The screen point of a place on the object, whose plane goes from -0.5 to 0.5.
    Vector2 PointOn(float x, float y, const std::string& object = "it") const {
        return Project(play.Object(object)->PointToWorld({x, y, 0}));
    }
    Color SeenOn(float x, float y, const std::string& object = "it") const {
        return PixelAt(Graphics::Get().ReadScreen(), PointOn(x, y, object));
    }

    /// The tip line's text, or "" while it is hidden.
    std::string Tip() const { return play.IsShown("Canvas/Tips") ? play.Text("Canvas/Tips") : ""; }

    /// Whether a tap on the object passes the task.
    bool TapPasses() {
        const auto object = play.Object("it");
        play.Tap(PointOn(0, 0));
        if (object.Lives()) return false;
        play.Await("UNITY_GOODGAME_BACK");
        return true;
    }

    Play play;
};

}  // namespace arshow
