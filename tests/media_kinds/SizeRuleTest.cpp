/*
 * Checks how a flat medium's scale follows its size rule: "1" takes the target's proportions, "2"
 * the medium's own, and "3" or none the scale in the command. AllKinds puts six kinds into one
 * command, each named after its type, and Medium finds them again by that name. The tests then
 * vary what is known when the rule is applied, such as the target, the scan mode, a scale set by
 * hand or the video's first frame. The last two tests deal with models, whose parts have rules of
 * their own.
 */
#include "bridge/Commander.h"
#include "media_kinds/MediaShow.h"
#include "physics/Collider.h"
#include "show/ShowManager.h"
#include "show/media/Cubemap.h"
#include "show/media/FlatMedium.h"
#include "support/Near.h"

namespace arshow {
namespace {

using SizeRule = MediaShow;

// `files` holds the record's members that name the files, and `ownHeight` is the height for a
// width of 1, such as 9 / 16 for the film. For the kinds with a mask it comes from the shown file:
// foil over garden poster gives 4 / 3, not the foil's 3 / 4.
struct Kind {
    std::string type;
    std::string files;
    float ownHeight;
};

// The garden poster is 3 by 4, the foil 4 by 3, the film 16 by 9 and each half of the jellyfish square.
const Kind kKinds[] = {
    {"video", R"("fileName": "sailing.mp4")", 9.0f / 16},
    {"transparentvideo", R"("fileName": "jellyfish.mp4")", 1},
    {"texture", R"("fileName": "poster-garden.jpg")", 4.0f / 3},
    {"cleartexture", R"("maskFileName": "foil.jpg", "showFileName": "poster-garden.jpg")", 4.0f / 3},
    {"clearvideo", R"("maskFileName": "foil.jpg", "showFileName": "sailing.mp4")", 9.0f / 16},
    {"cleartransparentvideo", R"("maskFileName": "foil.jpg", "showFileName": "jellyfish.mp4")", 1}};
// Must agree with the scale written as text in AllKinds and in the test of the video without a
// frame. Its three numbers differ, so axes that were mixed up would be noticed.
const Vector3 kCommandScale{0.2f, 0.3f, 0.4f};

/// Every flat kind under one rule, each named after its kind.
std::string AllKinds(const std::string& rule, const std::string& more = "") {
    std::vector<std::string> assets;
    std::string names;
    for (const Kind& kind : kKinds) {
        // `rule` goes into the JSON as it stands, so callers pass it with its quotes, or a bare
        // null.
        assets.push_back(AssetJson(kind.type, kind.type, "{" + kind.files + R"(, "sizeRule": )" + rule + "}",
                                   R"("scale": "0.2,0.3,0.4")"));
        names += (names.empty() ? "\"" : ", \"") + kind.type + "\"";
    }
    return PosterCommand(assets, names, more);
}

// Works only for shows made by AllKinds, where an object's name is its type.
Ref<FlatMedium> Medium(const Kind& kind) {
    return ShowManager::Instance()->GetObject(kind.type).As<FlatMedium>();
}

TEST_F(SizeRule, GivesTheTargetsTheMediumsOrTheCommandsProportions) {
    for (const std::string rule : {R"("1")", R"("2")", R"("3")", "null"}) {
        play.Start(AllKinds(rule));
        play.FacePoster();
        for (const Kind& kind : kKinds) {
            Vector3 expected = kCommandScale;
            // The poster is 4 by 3, so a width of 1 gives a height of 3 / 4. Rule "3" and null
            // keep the command's scale set above.
            if (rule == R"("1")") expected = {1, 0.75f, 1};
            if (rule == R"("2")") expected = {1, kind.ownHeight, 1};
            EXPECT_THAT(Medium(kind)->Self()->LocalScale(), IsCloseTo(expected)) << kind.type << rule;
        }
    }
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST_F(SizeRule, FindsTheTargetWithMotionFusionToo) {
    play.Start(AllKinds(R"("1")", R"("scanMode": "ImageMotionTrack")"));
    play.FacePoster();
    for (const Kind& kind : kKinds) {
        EXPECT_THAT(Medium(kind)->Self()->LocalScale(), IsCloseTo(Vector3(1, 0.75f, 1))) << kind.type;
    }
}

TEST_F(SizeRule, WithoutATargetKeepsTheScaleUnlessTheModeHasNoTargets) {
    play.Start(AllKinds(R"("1")"));
    play.Wait(0.1f);
    for (const Kind& kind : kKinds) {
        // The poster has not been faced, so the object is shown by hand. Rule "1" then lacks the
        // target's proportions and must leave the scale alone.
        Medium(kind)->Show({}, true);
        EXPECT_THAT(Medium(kind)->Self()->LocalScale(), IsCloseTo(kCommandScale)) << kind.type;
    }

    play.Start(AllKinds(R"("1")", R"("scanMode": "PlaneTrack")"));
    play.Wait(0.1f);
    for (const Kind& kind : kKinds) {
        // Tracking a plane involves no poster at all, and here rule "1" gives the medium's own
        // proportions instead of waiting for a target.
        Medium(kind)->SetSizeRule("1");
        EXPECT_THAT(Medium(kind)->Self()->LocalScale(), IsCloseTo(Vector3(1, kind.ownHeight, 1)))
            << kind.type;
    }
}

TEST_F(SizeRule, IsAppliedOnceTheTargetIsKnown) {
    play.Start(AllKinds(R"("1")"));
    // The garden picture serves here because its own height of 4 / 3 is far from the target's
    // 0.75, so the result tells which proportions were used.
    const auto medium = Medium(kKinds[2]);
    medium->SetTargetName("unknown.jpg").Show({}, true);
    play.Wait(0.1f);
    EXPECT_THAT(medium->Self()->LocalScale(), IsCloseTo(kCommandScale));
    // Naming a known target is enough: the rule given at the start takes effect without being set
    // or the object shown again.
    medium->SetTargetName("poster.jpg");
    play.Wait(0.1f);
    EXPECT_THAT(medium->Self()->LocalScale(), IsCloseTo(Vector3(1, 0.75f, 1)));
}

TEST_F(SizeRule, AnOperatorsScaleLastsUntilARuleIsPicked) {
    play.Start(AllKinds(R"("3")", R"("scanMode": "ImageTrackCollect")"));
    const Vector3 typed{2, 3, 1};
    for (const Kind& kind : kKinds) {
        const auto medium = Medium(kind);
        medium->Show({}, true);
        medium->Self()->SetLocalScale(typed);
        medium->Hide();
        play.Wait(0.1f);
        // Hiding and showing must not bring the rule back over the scale set by hand.
        medium->Show({}, false);
        EXPECT_THAT(medium->Self()->LocalScale(), IsCloseTo(typed)) << kind.type;
        // The rule is the same one as before, yet picking it again restores the command's scale.
        medium->SetSizeRule("3");
        EXPECT_THAT(medium->Self()->LocalScale(), IsCloseTo(kCommandScale)) << kind.type;
    }
}

TEST_F(SizeRule, APickedRuleShowsAVideosPlaneBeforeItHasAFrame) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"video", R"("fileName": "missing.mp4")", "it/Quad"},
        {"clearvideo", R"("maskFileName": "foil.jpg", "showFileName": "missing.mp4")",
         "it/Planes/ShowPlane"}};
    for (const auto& [kind, files, plane] : cases) {
        // Collecting goes on without the video, which only the editing panel can size then.
        Start(kind, files, R"("scale": "0.2,0.3,0.4")", R"("scanMode": "ImageTrackCollect")");
        const auto renderer = play.Object(plane)->Get<Renderer>();
        const auto collider = play.Object(plane)->Get<Collider>();
        EXPECT_FALSE(renderer->IsEnabled() || collider->IsEnabled()) << kind;
        // With the file missing there is no frame to take proportions from. Picking a rule still
        // switches on the plane and its collider, while the scale stays the command's.
        ShowManager::Instance()->GetObject("it").As<FlatMedium>()->SetSizeRule("2");
        EXPECT_TRUE(renderer->IsEnabled() && collider->IsEnabled()) << kind;
        EXPECT_THAT(play.Object("it")->LocalScale(), IsCloseTo(kCommandScale)) << kind;
    }
}

TEST_F(SizeRule, AMapWithoutATargetUndoesTheCommandsScale) {
    Start("simplemodel", R"("modelName": "reliefmap")", R"("scale": "2,4,1")");
    ShowManager::Instance()->GetObject("it")->Show({}, true);
    play.Wait();
    EXPECT_THAT(play.Object("it")->LocalScale(), IsCloseTo(Vector3(2, 4, 1)));
    // The map undoes the parent's scale of 2, 4, 1 with its last two axes exchanged: 1 / 2, 1 / 1
    // and 1 / 4.
    EXPECT_THAT(play.Object("it/Map")->LocalScale(), IsCloseTo(Vector3(0.5f, 1, 0.25f)));
    EXPECT_EQ(Camera::Main()->cullingMask, 1399);
}

TEST_F(MediaShow, ACubemapHoldsItsSpheresOwnMaterial) {
    play.AddBundle("sky", R"({"components": [{"type": "Cubemap"}], "children": [{"name": "Sphere",
        "components": [{"type": "MeshRenderer", "mesh": "sphere", "material": {"shading": "Unlit"}}]}]})");
    Show("simplemodel", R"("modelName": "sky")", R"("scale": "0.3")");
    // The colour is set through the Cubemap but seen on the sphere, so both must hold the same
    // material and not copies of it.
    play.Object("it")->Get<Cubemap>()->material->color = kGreen;
    play.Wait();
    EXPECT_THAT(SeenOn(0, 0), NearColor(kGreen));
}

}  // namespace
}  // namespace arshow
