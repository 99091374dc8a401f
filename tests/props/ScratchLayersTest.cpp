/*
 * Plays scratch cards on a rendered screen and compares colours at fixed points before and after a
 * finger has passed. Points are given in the poster's space and projected to pixels, so a reading
 * depends on the frame last drawn. A second part needs no show: it clears squares from a small
 * mask in one call and sets the result against a slow pixel loop.
 */
#include "props/ActionPlay.h"
#include "props/Scratch/UIEraserTexture.h"
#include "render/Graphics.h"
#include "support/Pixels.h"

namespace arshow {
namespace {

Color SeenAt(Vector3 point) { return PixelAt(Graphics::Get().ReadScreen(), Project(point)); }

TEST(ScratchLayers, ShowThePictureWhereTheFingerHasBeenAndNowhereElse) {
    const Vector3 from{-0.45f, 0.24f, 0}, to{0.1f, 0.24f, 0}, rubbed{-0.2f, 0.29f, 0};
    const Vector3 untouched[] = {{-0.2f, -0.29f, 0}, {0.4f, 0.29f, 0}};
    for (const char* bundle : {"ScratchController", "UIEraserTexture"}) {
        SCOPED_TRACE(bundle);
        ActionPlay play;
        play.Show({{bundle}});
        play.Wait(1);  // The opening cover fades.
        // Read before the first press, since these colours are the measure for everything after
        // it.
        const Color covered[] = {SeenAt(rubbed), SeenAt(untouched[0]), SeenAt(untouched[1])};
        play.Press(Project(from));
        play.Move(Project(to), 0.4f);

        // Lifted while the card is hidden, the finger is gone for good.
        play.TurnAway();
        play.Lift();
        play.FacePoster();
        play.Press(Vector2(1, 1));
        play.Move(Project(untouched[0] - 0.05f), 0.1f);

        EXPECT_THAT(SeenAt(untouched[0]), NearColor(covered[1], 30));
        EXPECT_THAT(SeenAt(untouched[1]), NearColor(covered[2], 30));
        // Kept from before the cover is switched off. The same pixel is then read with the picture
        // bare, and the two must agree within 15.
        const Color scratched = SeenAt(rubbed);
        EXPECT_FALSE(IsNearColor(scratched, covered[0], 50));
        play.Object("Card/Cover")->SetActive(false);
        play.Wait();
        EXPECT_THAT(scratched, NearColor(SeenAt(rubbed), 15));
    }
}

/// Column by column, up to the first pixel outside.
void ClearOneSquare(PictureTexture& mask, Size corner, int side) {
    for (int x = corner.x; x < corner.x + side; ++x) {
        for (int y = corner.y; y < corner.y + side; ++y) {
            // Ends the whole square, not just the column. With corner {5, 10} and side 4 on a mask
            // 12 high, (5, 10) and (5, 11) are cleared, y = 12 returns, and columns 6 to 8 stay.
            if (x < 0 || y < 0 || x >= mask.Width() || y >= mask.Height()) return;
            mask.SetAlpha(x, y, 0);
        }
    }
}

TEST(Eraser, ClearsABlockOfSquaresAsIfOneByOne) {
    const struct {
        const char* name;
        Size from, to;
        int side;
    } cases[] = {{"inside", {3, 2}, {6, 4}, 4},         {"from the left", {-2, 3}, {-1, 4}, 4},
                 {"from below", {2, -3}, {5, 2}, 3},    {"over the right", {14, 1}, {20, 2}, 4},
                 {"over the top", {5, 10}, {6, 11}, 4}, {"up to the top", {5, 6}, {8, 14}, 4},
                 {"along one axis", {2, 5}, {9, 5}, 4}, {"larger than all", {1, 1}, {3, 3}, 40}};
    for (const auto& [name, from, to, side] : cases) {
        PictureTexture mask(FilledPicture({16, 12}, kWhite)), expected(FilledPicture({16, 12}, kWhite));
        ClearSquares(mask, from, to, side);
        // The end corner is excluded: "inside" covers corners x 3 to 5 and y 2 to 3, six squares.
        // "along one axis" has equal y values, so no square is cleared at all.
        for (int x = from.x; x < to.x; ++x) {
            for (int y = from.y; y < to.y; ++y) ClearOneSquare(expected, {x, y}, side);
        }
        EXPECT_EQ(mask.Pixels().pixels, expected.Pixels().pixels) << name;
    }
}

}  // namespace
}  // namespace arshow
