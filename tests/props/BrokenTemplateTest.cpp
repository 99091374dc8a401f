/*
 * Damages the template of a puzzle, starts the puzzle and expects a single error that names both
 * the bundle and the missing part.
 */
#include "props/PuzzlePlay.h"

namespace arshow {
namespace {

struct Flaw {
    const char* prop;
    std::string bundle;
    /// What is replaced in the bundle's template.
    std::string from;
    // May be empty, which takes the part out: without "busy.ogg" the telephone has no third clip,
    // so the error must name audioClips[2].
    std::string to;
    const char* missing;
};

class BrokenTemplate : public testing::TestWithParam<Flaw> {};

TEST_P(BrokenTemplate, GivesOneErrorThatNamesItAndWhatIsMissing) {
    const Flaw& flaw = GetParam();
    PuzzlePlay play;
    // Comes before Begin, so that the puzzle is built from the damaged template.
    play.ChangeTemplate(flaw.bundle, {{flaw.from, flaw.to}});
    play.Begin(flaw.prop);
    // Touching the incomplete puzzle must not bring a second error, since exactly one is accepted.
    play.Tap(Project({}));
    EXPECT_THAT(play.Errors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr(flaw.bundle),
                                                                   testing::HasSubstr(flaw.missing))));
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, BrokenTemplate,
    testing::Values(Flaw{"telephone", "DialTelephone", R"("Wheel")", R"("Disc")", "Model/Wheel"},
                    Flaw{"telephone", "DialTelephone", R"(, "busy.ogg")", "", "audioClips[2]"},
                    Flaw{"telephone", "DialTelephone", R"("name": "7")", R"("name": "77")", "digit"},
                    Flaw{"tower", "Tower", R"(, "win.ogg"])", "]", "audioClips[3]"},
                    Flaw{"tower", "Tower", R"({"type": "Rectangle"}, {"type": "TowerNumGroup")",
                         R"({"type": "TowerNumGroup")", "Rectangle"},
                    Flaw{"gramophone", "Gramophone", R"(, "clip": "waltz.ogg")", "", "clip"},
                    Flaw{"circuit", "Circuit", R"(, {"type": "AudioSource", "clip": "power.ogg"})", "",
                         "AudioSource"},
                    Flaw{"digit-circle", "DigitCircle", R"(, "9.png")", "", "texture[9]"}));

}  // namespace
}  // namespace arshow
