/*
 * Imports a textured square, renders it and checks the colours seen at chosen points. The fixture
 * prepares the draft; a test adds textures, material settings and lights, and then samples the
 * picture. The four quarters have different colours, so a mirrored or turned texture shows up as a
 * changed order.
 */
#include "import/GltfDraft.h"

namespace arshow {
namespace {

using testing::ElementsAre;

/// The model is a square of one unit that faces glTF's viewer, with its texture upright.
class LookTest : public ImportFixture {
protected:
    LookTest() {
        // In glTF v runs downwards, so the lower left corner has (0, 1).
        draft.Primitive() = {
            {"attributes",
             {{"POSITION", draft.AddAccessor("VEC3", {-.5, -.5, 0, .5, -.5, 0, .5, .5, 0, -.5, .5, 0})},
              {"TEXCOORD_0", draft.AddAccessor("VEC2", {0, 1, 1, 1, 1, 0, 0, 0})}}},
            {"mode", 6},
            {"material", 0}};
        // The default is 1, and a pure metal has no diffuse colour to show.
        draft.Set("/materials/0/pbrMetallicRoughness/metallicFactor", "0");
    }

    // Has to come before other textures are added, since the material names texture 0.
    void PaintQuarters() {
        draft.AddTexture(QuarteredPicture({32, 32}));
        draft.Set("/materials/0/pbrMetallicRoughness/baseColorTexture/index", "0");
    }

    /// In reading order.
    std::vector<Color> Quarters() {
        return {SeenAt({-.25, .25, 0}), SeenAt({.25, .25, 0}), SeenAt({-.25, -.25, 0}),
                SeenAt({.25, -.25, 0})};
    }

    static auto Shows(auto... colors) { return ElementsAre(NearColor(colors, 90)...); }

    GltfDraft draft;
};

TEST_F(LookTest, ALitModelIsNotMirroredAndCastsItsShadow) {
    PaintQuarters();
    Import(draft);
    AddLight({0.6f, 0, 1}, ShadowMode::Hard);
    // The light moves 0.6 to the right for each unit of depth, so on this plane the shadow spans x
    // from 0.1 to 1.1: 0.95 lies in it, -0.95 does not.
    AddShape(Primitive::Quad, Plain(Shading::ShadowCatcher, {0, 0, 0, 0.7f}), {0, 0, 1}, Vector3(4));
    EXPECT_THAT(Quarters(), Shows(kRed, kGreen, kBlue, kWhite));
    EXPECT_LT(Brightness(SeenAt({0.95f, 0, 1})), Brightness(kBackground) * 0.7f);
    EXPECT_THAT(SeenAt({-0.95f, 0, 1}), NearColor(kBackground));
}

TEST_F(LookTest, AMirroredNodeKeepsItsFront) {
    PaintQuarters();
    AddLight(kForward);
    Import(draft.Set("/nodes/0/matrix", "[-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]"));
    EXPECT_THAT(Quarters(), Shows(kGreen, kRed, kWhite, kBlue));
}

TEST_F(LookTest, AnUnlitTextureIsTurnedAndRepeated) {
    PaintQuarters();
    draft.Set("/extensionsRequired", R"(["KHR_materials_unlit", "KHR_texture_transform"])");
    draft.Set("/materials/0/extensions/KHR_materials_unlit", "{}");
    // The quarter turn and the offset take (u, v) to (v + 0.5, -u). The upper left quarter at
    // (0.25, 0.25) reads (0.75, -0.25), which repeats as (0.75, 0.75): white.
    draft.Set("/materials/0/pbrMetallicRoughness/baseColorTexture/extensions/KHR_texture_transform",
              R"({"rotation": 1.5707963, "offset": [0.5, 0]})");
    Import(draft);
    EXPECT_THAT(Quarters(), Shows(kWhite, kGreen, kBlue, kRed));
}

TEST_F(LookTest, ANormalMapLeansTheWayItSays) {
    // Up and to the right.
    draft.AddTexture(FilledPicture({4, 4}, Color::FromBytes(191, 191, 218)));
    Import(draft.Set("/materials/0/normalTexture/index", "0"));
    const auto light = AddLight(kForward);
    const auto litFrom = [&](Vector3 side) {
        // The light shines along this direction, so subtracting the side makes it come from there.
        light->Self()->SetRotation(LookRotation(kForward - side));
        return Brightness(SeenAt({}));
    };
    EXPECT_GT(litFrom(kRight), litFrom(-kRight) + 0.1f);
    EXPECT_GT(litFrom(kUp), litFrom(-kUp) + 0.1f);
}

TEST_F(LookTest, AlphaCountsOnlyWhereTheModeSaysSo) {
    const std::pair<const char*, Color> cases[] = {
        {R"("OPAQUE")", kRed}, {R"("MASK")", kBackground}, {R"("BLEND")", kBackground}};
    // The base adds no colour, and the glow is 0.25 * 4 = 1 in red. An alpha of 0.01 is below the
    // default mask cutoff of 0.5.
    draft.Set("/materials/0/pbrMetallicRoughness/baseColorFactor", "[0, 0, 0, 0.01]");
    draft.Set("/materials/0/emissiveFactor", "[0.25, 0, 0]");
    draft.Set("/materials/0/extensions/KHR_materials_emissive_strength/emissiveStrength", "4");
    for (const auto& [mode, expected] : cases) {
        const auto model = Import(draft.Set("/materials/0/alphaMode", mode));
        EXPECT_THAT(SeenAt({}), NearColor(expected, 50)) << mode;
        // Otherwise the opaque model would still cover the point in the later cases.
        model->SetActive(false);
    }
}

}  // namespace
}  // namespace arshow
