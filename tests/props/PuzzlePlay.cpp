/*
 * Turns the puzzle tests' gestures into presses, moves and lifts on the screen, and starts the
 * sample commands they are played on. Begin edits and starts a command, and can be called again to
 * replace the show. Turning gestures share one state: Grab records the pivot and the point of
 * touch, and CircleTo moves the finger round from there, so Grab has to come first.
 */
#include "props/PuzzlePlay.h"

#include <algorithm>
#include <filesystem>

#include "support/Zip.h"

namespace arshow {

PuzzlePlay::PuzzlePlay(const std::string& prop, const Changes& changes) { Begin(prop, changes); }

void PuzzlePlay::ChangeTemplate(const std::string& bundle, const Changes& changes) const {
    std::map<std::string, std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(SamplePath("bundles/" + bundle))) {
        files[file.path().filename()] = AsText(ReadFile(file.path()));
    }
    std::string& json = files.at(bundle + ".json");
    // Replaces the first occurrence only. A text that is not there makes replace throw
    // std::out_of_range, so a change cannot silently miss. The map applies changes in the order of
    // their keys.
    for (const auto& [from, to] : changes) json.replace(json.find(from), from.size(), to);
    AddFile(bundle, AsText(MakeZip(files)));
}

void PuzzlePlay::Begin(const std::string& prop, const Changes& changes) {
    Changes all = changes;
    // emplace keeps an entry that is already there, so a caller's own change for the same text
    // wins over these defaults.
    all.emplace("Soft", "None");
    if (prop == "telephone") all.emplace(R"("isStartAnimation": true)", R"("isStartAnimation": false)");
    Start(SampleCommand(prop, all));
    FacePoster();
}

Vector2 PuzzlePlay::OnScreen(const std::string& path) const { return ScreenPointOf(*Object(path)).value(); }

float PuzzlePlay::Direction(const std::string& from, const std::string& to) const {
    return DirectionDegrees(OnScreen(to) - OnScreen(from));
}

void PuzzlePlay::Grab(const std::string& pivot, const std::string& handle) {
    center = OnScreen(pivot);
    start = OnScreen(handle);
    circled = 0;
    Press(start);
}

void PuzzlePlay::CircleTo(float degrees) {
    constexpr float kStep = 18;
    while (circled != degrees) {
        // Goes on in steps of at most 18 degrees, since one long move could not be told from a
        // shorter one the other way round. For 200 it makes eleven steps to 198 and one of 2. The
        // clamp returns the target exactly, which lets the comparison end the loop.
        circled = std::clamp(degrees, circled - kStep, circled + kStep);
        // Turns the first point of touch each time, so errors do not add up. The minus makes it
        // clockwise.
        Move(center + Vector2(AngleAxis(-circled, kForward) * Vector3(start - center, 0)), 0);
    }
}

void PuzzlePlay::DialToStop(int digit) {
    // How far each digit's hole is from the stop, indexed by the digit, which must be 0 to 9. The
    // finger halts 5 degrees short: for 2 it goes 77.
    constexpr float kWays[] = {314, 52, 82, 112, 142, 170, 198, 228, 257, 285};
    Grab("Wheel", "Keys/" + std::to_string(digit));
    CircleTo(kWays[digit] - 5);
}

void PuzzlePlay::Dial(std::initializer_list<int> digits) {
    for (const int digit : digits) {
        DialToStop(digit);
        Lift();
        // The wheel must be back at rest, because the next Grab looks up where its key is on the
        // screen at that moment.
        Wait(0.4f);
    }
}

void PuzzlePlay::PointBattery(const std::string& name, float direction) {
    Press(name + "/Plus");
    // Forty pixels from the battery's middle, turned anticlockwise from the right: 90 puts the
    // finger straight above it.
    Move(OnScreen(name) + Vector2(AngleAxis(direction, kForward) * Vector3(40, 0, 0)), 0);
    Lift();
}

void PuzzlePlay::DropTokens(std::string_view names) {
    // Each character names one token, so "314" drops 3, then 1, then 4.
    for (const char name : names) {
        Press(std::string("Tokens/") + name);
        Move("Round", 0);
        Lift();
    }
}

void PuzzlePlay::WindCrank() {
    Grab("Crank", "Knob");
    // Nineteen steps of 18 degrees, just short of a full turn.
    CircleTo(342);
    Lift();
}

Ref<AudioSource> PuzzlePlay::Source(const std::string& path, int index) const {
    // at throws when the object has fewer sources than the index asks for.
    return Object(path)->FindAll<AudioSource>().at(index);
}

bool PuzzlePlay::Passes() {
    if (const auto button = FindByPath("Canvas/GoodGame"); button && button->IsShown())
        Tap("Canvas/GoodGame");
    Wait(0.2f);
    // Exactly one report counts, so a task that was passed twice yields false.
    return std::ranges::count(Statuses(), "UNITY_GOODGAME_BACK") == 1;
}

PuzzlePlay::Changes WithMembers(const std::string& members) {
    // Puts the members in front of the first "assetInfo" with a comma between. They must not end
    // in a comma themselves.
    return {{R"("assetInfo")", members + R"(, "assetInfo")"}};
}

}  // namespace arshow
