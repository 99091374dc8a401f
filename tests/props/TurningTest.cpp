/*
 * Turns a telephone dial and a gramophone crank by leading a finger round in circles, then reads
 * angles, entered digits, sounds and statuses. Each turn is a grab, one or more moves to an angle
 * counted clockwise from the grab, and a lift that lets the part spring back. Angles are read
 * before the lift wherever the held position matters.
 */
#include "props/PuzzlePlay.h"
#include "props/Turning/Gramophone.h"
#include "render/MeshRenderer.h"

namespace arshow {
namespace {

using testing::ElementsAre;

// One prop in one placement. The angle is measured from the pivot object to the handle object, and
// the placement is a piece of JSON merged into the prop's members.
struct Stand {
    const char* prop;
    const char* pivot;
    const char* handle;
    const char* placement;
};

class Turning : public testing::TestWithParam<Stand> {};

TEST_P(Turning, FollowsTheFingerAndSpringsBackTheWayItCame) {
    const Stand& stand = GetParam();
    PuzzlePlay play(stand.prop, WithMembers(stand.placement));
    const float rest = play.Direction(stand.pivot, stand.handle);
    // Clockwise degrees since the start, from -1 up to 359. Adding 1 before the wrap and taking it
    // off again keeps a slight overshoot small: -0.5 stays -0.5 and doesn't become 359.5.
    const auto turned = [&] { return WrapDegrees(rest - play.Direction(stand.pivot, stand.handle) + 1) - 1; };

    play.Grab(stand.pivot, stand.handle);
    // Goes back once and then beyond half a turn, so a part that took the shorter way to the
    // finger would be found out at 270.
    for (const float angle : {90, 60, 270}) {
        play.CircleTo(angle);
        EXPECT_NEAR(turned(), angle, 12) << "but for foreshortening";
    }
    float before = turned();
    play.Lift();
    for (int frame = 0; frame < 10; ++frame, play.Wait()) {
        // The angle may not grow from frame to frame, beyond half a degree of noise. From 270 the
        // part must run down through 180 to 0; springing on through 360 would raise it.
        EXPECT_LT(turned(), before + 0.5f);
        before = turned();
    }
    EXPECT_NEAR(turned(), 0, 0.5f);
}

// Each prop is run in two placements, one near the origin and one large and far away, turned as
// well, since the finger's pixels must give the same angles in both.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, Turning,
    testing::Values(Stand{"telephone", "Wheel", "Keys/0", R"("position": "0.3,0.1,-0.1", "scale": "0.5")"},
                    Stand{"telephone", "Wheel", "Keys/0",
                          R"("position": "-4,-9,25", "scale": "12", "rotation": "0,0,40")"},
                    Stand{"gramophone", "Crank", "Knob", R"("position": "-0.2,-0.5,-0.2")"},
                    Stand{"gramophone", "Crank", "Knob",
                          R"("position": "3,0,25", "scale": "14", "rotation": "0,180,0")"}));

TEST(Telephone, EntersADigitOnlyNearTheStop) {
    const struct {
        const char* what;
        std::vector<float> path;
        float wheel;
        // Digit 1 is entered near 50 degrees, and once per grab even if the finger returns to the
        // stop. At 65 the finger has gone too far and the wheel stays at 50. A slip of 5 degrees
        // backwards is forgiven and leaves the wheel at 0, but after 15 the hold is lost and 45 no
        // longer moves it.
        const char* code;
    } cases[] = {{"short of the stop", {30}, 30, ""},      {"to and fro at the stop", {50, 20, 48}, 48, "1"},
                 {"past the stop", {50, 65, 30}, 50, "1"}, {"a slip backwards", {-5}, 0, ""},
                 {"on after a slip", {-5, 45}, 45, "1"},   {"the wrong way", {-15, 45}, 0, ""}};
    PuzzlePlay play("telephone");
    for (const auto& [what, path, wheel, code] : cases) {
        play.Grab("Wheel", "Keys/1");
        for (const float angle : path) play.CircleTo(angle);
        // Clockwise turns lower z, so 30 degrees reads as 330; the difference to 0 brings back 30.
        EXPECT_NEAR(DeltaDegrees(play.Object("Wheel")->LocalEulerAngles().z, 0), wheel, 1) << what;
        play.Lift();
        EXPECT_EQ(play.Text("Code"), code) << what;
        // The cases share one telephone, so a digit left over would show up in the next case's
        // code.
        play.Tap("Panel/Delete");
        play.Wait(0.1f);
    }
}

TEST(Telephone, FollowsOnlyTheFingerInAHole) {
    PuzzlePlay play("telephone");
    EXPECT_FALSE(play.IsShown("telephone/Panel"));
    // One pixel from the centre, the move from (1, 0) to (1, -1) is an eighth of a turn. A wheel
    // that followed any touch would visibly move.
    play.Press(play.OnScreen("Wheel") + Vector2(1, 0));
    play.Move(play.OnScreen("Wheel") + Vector2(1, -1));
    play.Lift();
    EXPECT_EQ(play.Object("Wheel")->LocalEulerAngles().z, 0);

    play.Grab("Wheel", "Keys/2");
    play.CircleTo(30);
    // A tap on another hole in the middle of a turn must neither enter its digit nor break the
    // hold: going on to 78 degrees still enters 2.
    play.Tap("Keys/5");
    play.CircleTo(78);
    EXPECT_EQ(play.Text("Code"), "2");
    EXPECT_TRUE(play.IsShown("telephone/Panel"));
}

TEST(Telephone, EndsAsItsSoundsSay) {
    const struct {
        const char* sounds;
        bool wrongIsHeard;
        bool offersButton;
    } cases[] = {{R"("rightSound": "")", true, false},
                 {R"("rightSound": "ring.ogg", "errorSound": "ring.ogg")", true, true},
                 {R"("rightSound": "gone.ogg", "errorSound": "gone.ogg")", false, true}};
    for (const auto& [sounds, wrongIsHeard, offersButton] : cases) {
        SCOPED_TRACE(sounds);
        // The code is cut to the single digit 2, so dialling 1 is a complete wrong answer that
        // clears the display, and 2 solves the puzzle.
        PuzzlePlay play("telephone", {{R"("207")", R"("2")"}, {R"("rightSound": "ring.ogg")", sounds}});
        play.Dial({1});
        EXPECT_EQ(play.Text("Code"), "");
        EXPECT_EQ(play.Source("telephone", 1)->IsPlaying(), wrongIsHeard);

        play.Dial({2});
        // Where a button is offered, the last status is still the one from loading, as the end
        // waits for the user; otherwise the end is reported at once.
        EXPECT_EQ(play.Statuses().back(), offersButton ? "UNITY_LOADFINISH" : "UNITY_GOODGAME_BACK");
        EXPECT_TRUE(play.Passes());
    }
}

TEST(Telephone, RingsOnlyOnceWhenSolved) {
    PuzzlePlay play("telephone", {{R"("207")", R"("1")"}});
    play.Dial({1});
    // Stopped by hand, so that dialling the right code again would be noticed if it rang a second
    // time.
    play.Source("telephone", 1)->Stop();
    play.Dial({1});
    EXPECT_FALSE(play.Source("telephone", 1)->IsPlaying());
}

TEST(Gramophone, IsWoundOnlyByAFullClockwiseTurn) {
    const struct {
        std::vector<float> path;
        // 330 degrees fall short and 338 are enough, unless the turn began with a slip: 1 degree
        // back is forgiven, 5 are not. The winding case stands last because it hides the arrow and
        // starts the music, while each round begins by expecting the arrow in its resting colour.
        bool winds;
    } cases[] = {{{330}, false}, {{-5, -60}, false}, {{-5, 338}, false}, {{-1, 338}, true}};
    PuzzlePlay play("gramophone");
    const auto arrow = play.Object("Crank/Arrow")->Get<MeshRenderer>();
    const Color resting = arrow->material->color;
    for (const auto& [path, winds] : cases) {
        SCOPED_TRACE(testing::PrintToString(path));
        EXPECT_EQ(arrow->material->color, resting);
        play.Grab("Crank", "Knob");
        EXPECT_NE(arrow->material->color, resting);
        for (const float angle : path) play.CircleTo(angle);
        play.Lift();
        play.Wait(0.4f);
        EXPECT_EQ(play.Source("gramophone")->IsPlaying(), winds);
        EXPECT_EQ(play.IsShown("Crank/Arrow"), !winds);
        // By now the crank's own sound must have ended, whether or not the turn has wound it.
        EXPECT_FALSE(play.Source("Crank")->IsPlaying());
    }
}

TEST(Gramophone, PassesWhenAllOfTheMusicHasBeenHeard) {
    PuzzlePlay play("gramophone");
    const float length = play.Source("gramophone")->clip->Length();
    play.WindCrank();
    play.Wait(2);
    play.TurnAway();
    play.Wait(1.5f);
    play.FacePoster();
    EXPECT_TRUE(play.Source("gramophone")->IsPlaying());
    // Two seconds were heard before turning away, so this makes length - 1 and no pass yet. Had
    // the music run on during the 1.5 seconds of absence, it would be over by now and the pass
    // reported. The last second fits into the 1.5 allowed below.
    play.Wait(length - 3);
    EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_LOADFINISH"));
    play.Await("UNITY_GOODGAME_BACK", 1.5f);
}

TEST(Gramophone, GrantsNothingToAnOperator) {
    PuzzlePlay::Changes changes = WithMembers(R"("rewards": ["nothing"])");
    changes["ImageTrack"] = "ImageTrackCollect";
    PuzzlePlay play("gramophone", changes);
    // Starts the music without the crank, then waits just past its end.
    play.Object("gramophone")->Get<Gramophone>()->CDPlay();
    play.Wait(play.Source("gramophone")->clip->Length() + 0.1f);
    // Two readings a tenth of a second apart must be equal, which shows that the record has
    // stopped turning with the music.
    const Quaternion stopped = play.Object("gramophone/Record")->LocalRotation();
    play.Wait(0.1f);
    EXPECT_EQ(play.Object("gramophone/Record")->LocalRotation(), stopped);
    EXPECT_TRUE(play.IsShown("gramophone"));
}

}  // namespace
}  // namespace arshow
