/*
 * Drives two number puzzles through simulated fingers and frames. Tokens dropped on the tower move
 * a progress slider until the code is complete, and a circle of tiles is measured as it closes up,
 * fades and is placed on a plane. Results show up over several frames, so nearly every step is
 * followed by a wait before the scene is read.
 */
#include "planes/PlanePlay.h"
#include "props/PuzzlePlay.h"
#include "props/Tower/CricleGrid.h"
#include "props/Tower/TowerNumGroup.h"
#include "render/MeshRenderer.h"
#include "support/Near.h"

namespace arshow {
namespace {

float Progress(const Play& play) { return play.Object("Board/Progress")->Get<Slider>()->CurrentValue(); }

TEST(Tower, CountsRightDigitsAndStartsOverAtAWrongOne) {
    // The cases share one play and the code is 314, so progress carries over. "31" reaches 2 and
    // "7" drops it to 0. In "32" the 2 undoes the 3, while in "53" the 3 counts afresh after the
    // wrong 5.
    const std::pair<const char*, float> cases[] = {{"1", 0}, {"31", 2}, {"7", 0}, {"32", 0}, {"53", 1}};
    PuzzlePlay play("tower");
    const auto round = play.Object("Round")->Get<Image>();
    const Color resting = round->color;
    for (const auto& [tokens, progress] : cases) {
        play.DropTokens(tokens);
        // The colour must change with the drop itself and be back within 0.6 seconds, or the next
        // case would start from a tinted ring.
        EXPECT_NE(round->color, resting) << tokens;
        play.Wait(0.6f);
        EXPECT_EQ(Progress(play), progress) << tokens;
        EXPECT_EQ(round->color, resting) << tokens;
    }
}

TEST(Tower, WinsOnceAfterQuickDrops) {
    PuzzlePlay play("tower");
    // The 9 comes after the code is complete. It must neither reset the progress, which stays at
    // 3, nor set off a second win.
    play.DropTokens("3149");
    for (int frame = 0; frame < 30 && play.IsShown("NumPan"); ++frame) play.Wait();
    EXPECT_EQ(Progress(play), 3);
    EXPECT_TRUE(play.Source("tower")->IsPlaying());

    // Silenced by hand, so that a second win within the next 1.1 seconds would be heard as the
    // source playing again.
    play.Source("tower")->Stop();
    play.Wait(1.1f);
    EXPECT_FALSE(play.Source("tower")->IsPlaying());
    EXPECT_FLOAT_EQ(play.Object("Spot")->Get<Light>()->intensity, 2.2f);
    EXPECT_TRUE(play.Passes());
}

TEST(Tower, ComparesACodeOfOtherCharactersAsText) {
    PuzzlePlay play("tower", {{R"("314")", R"("塔a")"}});
    play.Object("Tokens/1")->name = "b";
    play.Object("Tokens/2")->name = "a";
    const auto tower = play.Object("tower")->Get<Tower>();
    for (const auto& [token, shown] : {std::pair{"b", true}, {"0", true}, {"a", false}}) {
        // Enters the first character directly, as no token bears it. It takes several bytes in
        // UTF-8, so a comparison byte by byte would lose step with the code. "b" and "0" are then
        // wrong and start the code over, which is why each round enters it again; "a" completes it
        // and hides the panel.
        tower->Compare("塔");
        play.DropTokens(token);
        play.Wait(0.6f);
        EXPECT_EQ(play.IsShown("NumPan"), shown) << token;
    }
}

TEST(Tower, TakesADropWithinItsRingHoweverItStands) {
    for (const char* placement : {R"("scale": "0.06")", R"("rotation": "0,55,0")"}) {
        SCOPED_TRACE(placement);
        PuzzlePlay play("tower", WithMembers(placement));
        const auto token = play.Object("Tokens/3");
        const Vector3 home = token->LocalPosition();
        // The ring's limit lies between 145 and 155 units. The miss comes first and leaves
        // progress at 0, so the hit with token 3, the first digit, makes it 1.
        for (const auto& [offset, progress] : {std::pair{155, 0}, {145, 1}}) {
            play.Press("Tokens/3");
            // The offset is measured in the parent's own units and only then projected, so the
            // same limit must hold for a shrunken prop and for one turned by 55 degrees.
            play.Move(Project(token->Parent()->PointToWorld({-offset, 0, 0})), 0.1f);
            play.Lift();
            play.Wait(0.6f);
            EXPECT_EQ(Progress(play), progress);
            // Hit or miss, the token must be back in its place at full size and white, ready to be
            // dropped again.
            EXPECT_EQ(token->LocalPosition(), home);
            EXPECT_EQ(token->LocalScale(), Vector3(1));
            EXPECT_EQ(token->Get<TextureImage>()->color, kWhite);
        }
    }
}

TEST(Tower, LaysItsTokensOutClockwiseAndAgainOnRequest) {
    PuzzlePlay play("tower");
    // Token 0 stands at the top, at 90 degrees. A tenth of a circle clockwise from there is 90 -
    // 36 = 54.
    EXPECT_NEAR(DirectionDegrees(play.Object("Tokens/1")->LocalPosition()), 54, 0.01f);
    const auto group = play.Object("Tokens")->Get<TowerNumGroup>();
    group->Radius = 100;
    // A new radius needs this request, and the next frame carries it out. Token 0, straight above
    // the centre, then has its y equal to the radius.
    group->Reflash = true;
    play.Wait();
    EXPECT_NEAR(play.Object("Tokens/0")->LocalPosition().y, 100, 0.01f);
}

TEST(CricleGrid, FollowsItsTilesAndFadesThemOut) {
    PuzzlePlay play("digit-circle");
    const auto grid = play.Object("Grid")->Get<CricleGrid>();
    const auto tile = play.Object("Grid/1");
    EXPECT_EQ(tile->Get<MeshRenderer>()->material->texture, grid->texture[1]);
    const Vector3 first = play.Object("Grid/0")->Position();
    // With the first tile gone the others close the gap, so the second one must arrive where the
    // first stood.
    play.Object("Grid/0")->SetActive(false);
    play.Wait(0.1f);
    EXPECT_LT(glm::distance(tile->Position(), first), 1e-4f);

    grid->Hide();
    // Halfway through the fade the tile is still there but partly transparent; after 0.4 seconds
    // in all it is switched off.
    play.Wait(0.15f);
    EXPECT_LT(tile->Get<MeshRenderer>()->material->color.a, 1);
    play.Wait(0.25f);
    EXPECT_FALSE(tile->IsActive());

    play.Object("digits")->SetLocalScale(Vector3(0.5f));
    // Hiding has switched the tiles off, so they are brought back before the radius is read. At
    // scale 0.5 it is expected to be 0.32 * 0.25 = 0.08.
    for (const auto& child : grid->Self()->Children()) child->SetActive(true);
    play.Wait(0.2f);
    EXPECT_FLOAT_EQ(grid->Radius, 0.32f * 0.25f);
}

TEST(CricleGrid, StandsRoundItsGridWhereverTheShowIsPlaced) {
    PlanePlay play;
    play.Start(SampleCommand("digit-circle", {{R"("ImageTrack")", R"("PlaneTrack")"},
                                              {R"("images": [{"imageName": "poster.jpg", "assetName": ["digits"]}])",
                                               R"("planeType": "horizontal", "assetName": ["digits"])"}}));
    // Two metres ahead of where tracking started, and turned to face the user.
    play.Aim({1.2f, 0, 1.6f});
    play.HitKey(Key::Space);
    play.Wait(2.5f);
    const auto grid = play.Object("Grid");
    // An assertion that ends the test, as the measurements below mean little if the grid stands
    // elsewhere.
    ASSERT_THAT(grid->Position(), IsCloseTo({1.2f, -1.5f, 1.6f}, 0.2f));
    const float radius = grid->Get<CricleGrid>()->Radius;
    for (const auto& tile : grid->Children()) {
        SCOPED_TRACE(tile->name);
        // The grid is turned in the room, so tiles are measured in its own space: the length in x
        // and y, scaled back to world units, is the radius, and z = 0 means that the tile lies in
        // the grid's plane.
        const Vector3 seen = grid->PointToLocal(tile->Position());
        EXPECT_NEAR(glm::length(Vector2(seen)) * grid->WorldScale().x, radius, 1e-3f);
        EXPECT_NEAR(seen.z, 0, 1e-3f);
        const Vector2 screen = Project(tile->Position());
        EXPECT_TRUE(screen.x > 0 && screen.x < 180 && screen.y > 0 && screen.y < 320);
    }
}

}  // namespace
}  // namespace arshow
