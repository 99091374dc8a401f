#pragma once

#include "kit/Play.h"
#include "support/Near.h"

namespace arshow {

inline std::string Model(const std::string& name, const std::string& more = "") {
    return AssetJson(name, "gltf", R"({"modelName": "gem.glb"})", more);
}

/// `rule` is a JSON value.
inline std::string Postcard(const std::string& name, const std::string& rule) {
    return AssetJson(name, "texture", R"({"fileName": "postcard.jpg", "sizeRule": )" + rule + "}");
}

/// Works the editing panel with taps and typing.
class Operator : public Play {
public:
    using Play::Play;

    /// Opens the panel before the poster, which shows the assets named by `shown`.
    void Collect(const std::vector<std::string>& assets, const std::string& shown,
                 const std::string& more = "") {
        Start(PosterCommand(assets, shown,
                            R"("scanMode": "ImageTrackCollect")" + (more.empty() ? "" : ", " + more)));
        FacePoster();
    }

    void Enter(const std::string& field, const std::string& text) {
        Tap(field);
        Actor::Write(text);
    }

    void Pick(const std::string& list, const std::string& entry) {
        Tap(list);
        Tap(list + "/Content/" + entry);
    }

    std::string Save() {
        Tap("Save");
        return Await("U3d_UploadData", 1);
    }

    /// The three fields of the input that is shown, as "x y z".
    std::string Numbers() const {
        return Text("XInputField") + ' ' + Text("YInputField") + ' ' + Text("ZInputField");
    }
};

/// Fails when the host was sent an error.
class Collecting : public testing::Test, public Operator {
protected:
    void TearDown() override { EXPECT_THAT(Errors(), testing::IsEmpty()); }
};

}  // namespace arshow
