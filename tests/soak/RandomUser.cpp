/*
 * Acts as a user at random: Seek() walks to where a task's show should appear, and Act() draws one
 * gesture, key, text, walk or pause. Gestures take their points from what is on the screen at that
 * moment. Hold() leaves its finger down and Pause() leaves the application paused until LetGo(),
 * which Act() calls first in 70 of 100 cases.
 */
#include "soak/RandomUser.h"

#include <utility>

#include "device/Room.h"
#include "physics/Collider.h"
#include "render/Camera.h"
#include "scene/World.h"
#include "widgets/Control.h"
#include "widgets/Widgets.h"

namespace arshow::soak {
namespace {

constexpr int kSecondFinger = 2;
constexpr int kHeldFinger = 3;
constexpr Vector3 kPoster{0, 1.5f, 3.99f};

Rect Screen() { return {{0, 0}, ScreenSize()}; }

std::vector<Vector2> ColliderPoints() {
    std::vector<Vector2> points;
    if (!Camera::Main()) return points;
    for (const auto& collider : World::Get().Live<Collider>()) {
        const Vector3 middle = collider->Self()->PointToWorld(collider->LocalHull().Box().center);
        const Vector3 seen = Camera::Main()->WorldToScreen(middle);
        // A point behind the camera can still project into the screen's area, so its depth has to
        // be positive too.
        if (seen.z > 0 && Screen().Contains(seen)) points.emplace_back(seen);
    }
    return points;
}

/// Without the back button, which would end most tasks before they had begun.
std::vector<Vector2> ControlPoints() {
    std::vector<Vector2> points;
    for (const auto& control : World::Get().Live<Control>()) {
        const auto area = control->Find<Rectangle>();
        if (area && control->Self()->name != "Back") points.push_back(area->ScreenCenter());
    }
    return points;
}

}  // namespace

void RandomUser::Seek(const Task& task) {
    const float seconds = PickSeconds(0.5f);
    if (IsImageMode(task.mode.scanMode)) {
        actor.Walk(kPoster - kForward * dice.Between(1, 1.5f), kPoster, seconds);
    } else if (IsPlaneMode(task.mode.scanMode)) {
        // A command for vertical planes makes the user look at the poster, any other at a point of
        // height 0; the tap then hits the middle of that view.
        const bool onWall = task.command.scanInfo.Text().find("vertical") != std::string::npos;
        actor.Walk(Vector3(0, 1.5f, 1), onWall ? kPoster : Vector3(0, 0, 2.6f), seconds);
        actor.Wait(0.2f);
        actor.Tap(Screen().Center());
    } else {
        actor.Walk(Vector3(0, 1.5f, 0), kPoster, seconds);
    }
    actor.Wait(dice.Between(0.2f, 1.5f));
}

void RandomUser::Act(const Task& task) {
    using User = RandomUser;
    // Repeats are weights: of 21 entries 8 are Tap, so it comes up in about 38 of 100 draws, Drag
    // in 14 and Stroll in 10.
    static constexpr void (User::*kActs[])() = {
        &User::Tap,    &User::Tap,      &User::Tap,    &User::Tap,   &User::Tap,   &User::Tap,
        &User::Tap,    &User::Tap,      &User::Drag,   &User::Drag,  &User::Drag,  &User::Circle,
        &User::Pinch,  &User::Hold,     &User::HitKey, &User::Pause, &User::Write, &User::Stroll,
        &User::Stroll, &User::TurnAway, &User::Linger};
    if (dice.Chance(0.7f)) LetGo();
    // With no collider on the screen there is little to act on, so the user seeks the show again
    // in 25 of 100 cases instead of 3.
    if (dice.Chance(ColliderPoints().empty() ? 0.25f : 0.03f)) return Seek(task);
    if (Widgets::Get().WantsText() && dice.Chance(0.6f)) return Write();
    (this->*dice.Pick(kActs))();
}

void RandomUser::LetGo() {
    actor.desktop.player.SetPaused(false);
    // Lifts only a finger that Hold() has put down, and clears the flag in the same step.
    if (std::exchange(holding, false)) actor.Lift(kHeldFinger);
}

void RandomUser::Tap() { actor.Tap(PickPoint()); }

void RandomUser::Drag() {
    const Vector2 from = PickPoint();
    actor.Press(from);
    actor.Move(dice.Chance(0.5f) ? PickPoint() : Near(from), PickSeconds(0.4f));
    actor.Lift();
}

void RandomUser::Circle() {
    const Vector2 from = PickPoint(), pivot = PickPoint();
    const float step = dice.Between(-35, 35);
    actor.Press(from);
    for (int steps = 1; steps <= 12; ++steps) {
        // Each point is turned from the start, not from the last point, so rounding does not add
        // up. At the limit of 35 degrees, 12 steps make 420, more than a full circle.
        actor.Move(pivot + Vector2(FromEuler({0, 0, step * steps}) * Vector3(from - pivot, 0)), 0);
    }
    actor.Lift();
}

void RandomUser::Pinch() {
    const Vector2 at = PickPoint();
    actor.Press(at);
    actor.Press(Near(at), kSecondFinger);
    // One time in five both fingers end on the same point, where their distance is zero.
    actor.Move(dice.Chance(0.2f) ? at : Near(at), PickSeconds(0.3f), kSecondFinger);
    actor.Lift();
    actor.Lift(kSecondFinger);
}

void RandomUser::Hold() {
    if (!std::exchange(holding, true)) actor.Press(PickPoint(), kHeldFinger);
    actor.Move(PickPoint(), PickSeconds(0.3f), kHeldFinger);
}

void RandomUser::HitKey() {
    const auto keys = NamesOf<Key>();
    // This takes the key values to run from 0 without gaps, one for each name.
    actor.HitKey(static_cast<Key>(dice.Seed() % keys.size()));
}

void RandomUser::Write() {
    static constexpr const char* kTexts[] = {"",    "0",    "1",     "0.5", "-2", "90",
                                             "1e9", "3e38", "1e-30", "NaN", "-",  "灯塔"};
    actor.Write(dice.Pick(kTexts));
}

void RandomUser::Stroll() {
    const Pose now = actor.desktop.FindRoom()->Carried();
    const Vector3 ahead = now.position + now.rotation * kForward * 2.0f;
    const float reach = dice.Chance(0.2f) ? 1.1f : 0.3f;
    const Vector3 step(dice.Between(-reach, reach), dice.Between(-0.2f, 0.2f),
                       dice.Between(-reach, 1.5f * reach));
    actor.Walk(now.position + step, ahead, PickSeconds(0.6f));
}

void RandomUser::TurnAway() {
    const Vector3 look(dice.Between(-4, 4), dice.Between(-2, 5), dice.Between(-5, 0));
    actor.Walk({}, look, PickSeconds(0.4f));
    actor.Wait(PickSeconds(0.3f));
}

void RandomUser::Pause() {
    actor.desktop.player.SetPaused(true);
    actor.Wait(PickSeconds(1));
}

void RandomUser::Linger() { actor.Wait(dice.Between(0, 2.5f)); }

Vector2 RandomUser::PickPoint() {
    const auto colliders = ColliderPoints(), controls = ControlPoints();
    // With both kinds on the screen, 40 in 100 of these picks go to colliders; with only one kind,
    // all go to that one.
    const auto& points = controls.empty() || (!colliders.empty() && dice.Chance(0.4f)) ? colliders : controls;
    return points.empty() || dice.Chance(0.1f) ? Near(dice.Within(Screen())) : dice.Pick(points);
}

Vector2 RandomUser::Near(Vector2 point) {
    // The reach is a quarter of the screen's width, so a point near the edge can end up outside
    // the screen.
    const Vector2 reach(Screen().Size().x / 4);
    return dice.Within({point - reach, point + reach});
}

float RandomUser::PickSeconds(float most) { return dice.Chance(0.5f) ? 0 : dice.Between(0, most); }

}  // namespace arshow::soak
