/*
 * Draws a quad with one material setting after another and compares the rendered colours with what
 * shading, blending, culling, textures and video frames should give. The quad holds the same
 * Material object as the fixture's `material`, so a test changes the next picture by changing that
 * object; assigning through `*material` replaces the settings and keeps the link. Quarters() and
 * Are() work as a pair and rely on the same order of the four quarters. SeenAt() shows the state
 * at the moment of the call, so changes must come before it.
 */
#include "support/RenderFixture.h"

namespace arshow {
namespace {

class MaterialTest : public RenderFixture {
protected:
    /// What the unit quad shows at its upper left, upper right, lower left and lower right.
    std::vector<Color> Quarters() {
        return {SeenAt({-0.25f, 0.25f, 0}), SeenAt({0.25f, 0.25f, 0}), SeenAt({-0.25f, -0.25f, 0}),
                SeenAt({0.25f, -0.25f, 0})};
    }

    static auto Are(Color a, Color b, Color c, Color d) {
        return testing::ElementsAre(NearColor(a), NearColor(b), NearColor(c), NearColor(d));
    }

    // Must stay declared before `quad`, whose initialiser passes it on; members are initialised in
    // the order of their declaration.
    Shared<Material> material = Plain(Shading::Unlit);
    Ref<SceneObject> quad = AddShape(Primitive::Quad, material);
};

/// A frame whose planes are all 8x8; `values` gives the three of each texel, from the top left.
VideoFrame FrameOf(const std::function<glm::ivec3(int x, int y)>& values) {
    // Wider than the eight texels of a row, so code that takes the rows as adjoining reads wrong
    // values. Texel i = 10 is row 1, column 2 and lies at byte 1 * 11 + 2 = 13.
    constexpr int kStride = 11;
    const auto storage =
        std::make_shared<std::array<std::array<std::uint8_t, std::size_t{8} * kStride>, 3>>();
    // The planes set below are pointers into this array. The frame shares its ownership, so the
    // pointers stay valid after this function returns.
    VideoFrame frame{.storage = storage};
    for (int plane = 0; plane < 3; ++plane) {
        for (int i = 0; i < 64; ++i) (*storage)[plane][i / 8 * kStride + i % 8] = values(i % 8, i / 8)[plane];
        frame.planes[plane] = {(*storage)[plane].data(), kStride, {8, 8}};
    }
    return frame;
}

TEST_F(MaterialTest, UnlitColoursComeOutAsGiven) {
    // The light is there to show that unlit surfaces ignore it.
    AddLight(kForward);
    for (const Color color : {Color::FromBytes(1, 7, 13), Color::FromBytes(128, 200, 254)}) {
        *material = *Plain(Shading::Unlit, color);
        // A tolerance of 0 asks for the exact bytes, so even a rounding error in a colour
        // conversion fails.
        EXPECT_THAT(SeenAt({}), NearColor(color, 0));

        material->color = kWhite;
        // A row of three Rgb texels has nine bytes of colour, which is no multiple of four, the
        // row alignment OpenGL assumes by default.
        material->texture = Make<PictureTexture>(FilledPicture({3, 3}, color, PixelFormat::Rgb));
        EXPECT_THAT(SeenAt({}), NearColor(color, 0));
    }
    MeshData colored;
    colored.AddQuad(Rect{{-1, -1}, {1, 1}}, {}, Color::FromBytes(9, 99, 199));
    quad->Get<MeshRenderer>()->mesh = Make<Mesh>(colored);
    // With a white material and no texture, the colour of the vertices is the only one left to
    // show.
    material->texture = nullptr;
    EXPECT_THAT(SeenAt({}), NearColor(Color::FromBytes(9, 99, 199), 0));
}

TEST_F(MaterialTest, TexturesAreUprightAndTile) {
    material->texture = Make<PictureTexture>(QuarteredPicture({16, 16}));
    EXPECT_THAT(Quarters(), Are(kRed, kGreen, kBlue, kWhite));
    // Shifts u by half a picture: the left quarters go from u = 0.25 to 0.75, the right ones from
    // 0.75 to 1.25. Clamped, 1.25 shows the right edge again; repeated, it becomes 0.25 and shows
    // the left half.
    material->uvOffset = {0.5f, 0};
    EXPECT_THAT(Quarters(), Are(kGreen, kGreen, kWhite, kWhite));
    material->texture->wrapU = Wrap::Repeat;
    EXPECT_THAT(Quarters(), Are(kGreen, kRed, kWhite, kBlue));
}

TEST_F(MaterialTest, BlendsWithWhatIsBehind) {
    // Cutout draws a surface whole or not at all, with the limit somewhere between 0.4 and 0.6.
    // Additive adds 0.4 * 255 = 102 to the red of the background, from 100 to 202, and leaves its
    // green and blue.
    const std::tuple<Blending, float, Color> cases[] = {
        {Blending::Opaque, 0.4f, kRed},
        {Blending::Cutout, 0.4f, kBackground},
        {Blending::Cutout, 0.6f, kRed},
        {Blending::Transparent, 0.4f, Mix(kBackground, kRed, 0.4f)},
        {Blending::Additive, 0.4f, Color::FromBytes(202, 120, 140)}};
    for (const auto& [blending, alpha, expected] : cases) {
        *material = *Plain(Shading::Unlit, {1, 0, 0, alpha}, blending);
        EXPECT_THAT(SeenAt({}), NearColor(expected)) << EnumNames(blending)[int(blending)];
    }
}

TEST_F(MaterialTest, TransparentSurfacesGoByOrderThenFromBackToFront) {
    *material = *Plain(Shading::Unlit, kRed, Blending::Transparent);
    // Lies farther from the camera by 0.01, so at equal order it is drawn first and red covers it.
    const auto behind = Plain(Shading::Unlit, kGreen, Blending::Transparent);
    AddShape(Primitive::Quad, behind, {0, 0, 0.01f});
    EXPECT_THAT(SeenAt({}), NearColor(kRed));
    // The higher order is drawn later and wins over distance. Green can only show if the nearer
    // red surface has left no depth behind that would reject it.
    behind->order = 1;
    EXPECT_THAT(SeenAt({}), NearColor(kGreen));
}

TEST_F(MaterialTest, AMaskScalesTheOpacity) {
    *material = *Plain(Shading::Unlit, kGreen, Blending::Transparent);
    // Red and alpha differ, so each channel gives an opacity of its own: 0.6 from alpha, 0.2 from
    // red and 1 - 0.2 = 0.8 from inverse red.
    material->SetTexture("_RendTex", Make<PictureTexture>(FilledPicture({2, 2}, {0.2f, 1, 1, 0.6f})));
    for (const auto& [channel, opacity] :
         {std::pair{MaskChannel::Alpha, 0.6f}, {MaskChannel::Red, 0.2f}, {MaskChannel::InverseRed, 0.8f}}) {
        material->maskChannel = channel;
        EXPECT_THAT(SeenAt({}), NearColor(Mix(kBackground, kGreen, opacity)));
    }
}

TEST_F(MaterialTest, OnlyTheFrontIsDrawnMirroredOrNot) {
    // A scale of -1 reverses the winding of the triangles on screen, so culling has to allow for
    // it or the mirrored quad would show its back.
    for (const float x : {1.0f, -1.0f}) {
        quad->SetLocalScale({x, 1, 1});
        quad->SetEulerAngles({0, 0, 0});
        EXPECT_THAT(SeenAt({}), NearColor(kWhite));
        quad->SetEulerAngles({0, 180, 0});
        EXPECT_THAT(SeenAt({}), NearColor(kBackground));
    }
    material->doubleSided = true;
    EXPECT_THAT(SeenAt({}), NearColor(kWhite));
}

TEST_F(MaterialTest, AnOwnMaterialIsCopiedOnce) {
    const auto renderer = quad->Get<MeshRenderer>();
    // The first call gives the renderer its own copy. The second has to return that copy, still
    // red, while the shared material stays white.
    renderer->OwnMaterial()->color = kRed;
    EXPECT_EQ(renderer->OwnMaterial()->color, kRed);
    EXPECT_EQ(material->color, kWhite);
    EXPECT_THAT(SeenAt({}), NearColor(kRed));
}

TEST_F(MaterialTest, VideoIsConvertedAndTurnedUpright) {
    const auto video = Make<VideoTexture>(Size(8, 8));
    material->texture = video;
    // A video texture is black until it is shown its first frame.
    EXPECT_THAT(SeenAt({}), NearColor(kBlack));

    // The same red as Y, Cb and Cr in three encodings: BT.601 and BT.709 in limited range, then
    // BT.601 in full range. Decoding one with the rules of another would miss kRed.
    const std::tuple<bool, bool, glm::ivec3> reds[] = {
        {false, false, {81, 90, 240}}, {false, true, {63, 102, 240}}, {true, false, {76, 85, 255}}};
    for (const auto& [fullRange, bt709, values] : reds) {
        VideoFrame frame = FrameOf([red = values](int, int) { return red; });
        frame.fullRange = fullRange;
        frame.bt709 = bt709;
        video->Show(frame);
        EXPECT_THAT(SeenAt({}), NearColor(kRed));
    }

    // In limited range 235 is white and 16 black, and 128 in both other planes means no colour.
    // Only the upper left quarter is lit.
    VideoFrame upperLeft =
        FrameOf([](int x, int y) { return glm::ivec3(x < 4 && y < 4 ? 235 : 16, 128, 128); });
    // Indices into Quarters() in clockwise order, since each further quarter turn moves the white
    // corner clockwise: upper left, upper right, lower right, lower left.
    for (const int quarter : {0, 1, 3, 2}) {
        video->Show(upperLeft);
        EXPECT_THAT(Quarters()[quarter], NearColor(kWhite)) << upperLeft.quarterTurns;
        ++upperLeft.quarterTurns;
    }
}

TEST_F(MaterialTest, TheRightHalfOfASideBySideTextureIsTheOpacity) {
    // Colour comes from texels 0 to 15 and opacity from the texel 16 further right. A quarter of
    // the way across, that is texel 4 with the black of texel 20, so nothing shows; at three
    // quarters it is texel 12 with the white of texel 28.
    const auto paint = [](Size at) { return at.x < 16 ? kRed : at.x < 24 ? kBlack : kWhite; };
    material->texture = Make<PictureTexture>(PaintedPicture({32, 8}, paint));
    material->blending = Blending::Transparent;
    material->sideBySideAlpha = true;
    EXPECT_THAT(Quarters(), Are(kBackground, kRed, kBackground, kRed));
}

TEST_F(MaterialTest, EditedTexelsShowAndLeaveTheSharedPictureAlone) {
    const auto original = std::make_shared<const Picture>(FilledPicture({100, 100}, kRed));
    const auto texture = Make<PictureTexture>(original, PictureTexture::Mipmaps::Off);
    *material = *MakeFlatMaterial(texture);
    // Draws once before the edits, so that they have to reach a texture already in use.
    Shoot();

    // Rows and columns beyond the picture are cut off, not refused: of the columns from -5 up to
    // 50, the 50 from 0 to 49 are cleared, and rows below 0 give 0.
    for (int y = -5; y < 50; ++y) EXPECT_EQ(texture->ClearAlpha(y, -5, 50), y < 0 ? 0 : 50);
    // Counts just the texels that change: 60 columns from 40 to 99 are in range, but 40 to 49 were
    // cleared above. Row 0 is the lowest, which is why the lower left quarter disappears.
    EXPECT_EQ(texture->ClearAlpha(0, 40, 200), 50);
    EXPECT_THAT(Quarters(), Are(kRed, kRed, kBackground, kRed));
    EXPECT_EQ(original->pixels, FilledPicture({100, 100}, kRed).pixels);

    // Two edits in opposite corners must stay two regions of one texel; one box around both would
    // cover 98 by 98. The rows cleared earlier are no longer listed, as the picture has been drawn
    // since.
    texture->SetAlpha(1, 98, 7);
    texture->SetAlpha(98, 1, 7);
    EXPECT_EQ(texture->Alpha(1, 98), 7);
    const auto changes = texture->TakeChanges();
    ASSERT_EQ(changes.size(), 2u);
    for (const TexelRegion& change : changes) EXPECT_EQ(change.Extent(), Size(1, 1));
    EXPECT_THAT([&] { texture->SetAlpha(100, 0, 0); }, FailsWith("outside"));
}

TEST_F(MaterialTest, ATextureThatIsOnlyDrawnLetsGoOfItsTexelsOnceUploaded) {
    auto picture = std::make_shared<const Picture>(QuarteredPicture({16, 16}));
    // Watches the texels without keeping them alive; the move below hands the test's own reference
    // to the texture.
    const std::weak_ptr<const Picture> texels = picture;
    const auto texture = Make<PictureTexture>(std::move(picture), PictureTexture::Mipmaps::On,
                                              PictureTexture::Texels::LetGoOnceUploaded);
    material->texture = texture;
    // The second frame has to be drawn from the uploaded copy alone.
    for (int frame = 0; frame < 2; ++frame) EXPECT_THAT(Quarters(), Are(kRed, kGreen, kBlue, kWhite));
    EXPECT_TRUE(texels.expired());
    EXPECT_EQ(texture->Dimensions(), Size(16, 16));
    EXPECT_THAT([&] { texture->SetAlpha(0, 0, 0); }, FailsWith("let go"));
    EXPECT_THAT([&] { texture->Pixels(); }, FailsWith("let go"));
}

TEST_F(MaterialTest, ATextureTooLargeForTheCardIsScaledDown) {
    // Graphics cards commonly stop at 16384 or 32768 texels a side, so a width of 40001 has to be
    // reduced before the upload, with the quarters still in place.
    material->texture =
        Make<PictureTexture>(QuarteredPicture({40001, 16}, PixelFormat::Rgb), PictureTexture::Mipmaps::Off);
    EXPECT_THAT(Quarters(), Are(kRed, kGreen, kBlue, kWhite));
}

}  // namespace
}  // namespace arshow
