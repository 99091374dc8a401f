/*
 * Builds the player and carries the host's calls into it. Commands, touches, keys and typed text
 * are posted to the engine as closures that run later, while the other methods act or answer at
 * once. A count of posted calls, together with the Commander's own state, tells the host whether
 * work is left.
 */
#include "player/Player.h"

#include "ar/Tracking.h"
#include "bridge/Commander.h"
#include "bridge/LibraryBridge.h"
#include "core/Text.h"
#include "player/Components.h"
#include "player/ModeSceneParts.h"
#include "scene/Catalog.h"
#include "scenes/Scenes.h"
#include "widgets/Widgets.h"

namespace arshow {
namespace {

const std::string kCommandMethod = "UnityMethod";

}  // namespace

// hostLink is the Player's first member and so is destroyed last. Whatever is sent while the
// engine goes down can still use the activity, which is dropped after that.
Player::HostLink::~HostLink() { LibraryBridge::Detach(); }

Player::Player(const PlayerSettings& settings)
    : branding(settings.alternateBranding), engine(settings.engine) {
    // Components, kinds and task parts are set up before the first scene is loaded, so that they
    // are in place when its objects start.
    RegisterComponents(Catalog::Get());
    Commander::SetTaskParts(std::make_unique<ModeSceneParts>());
    AddScenes(World::Get());
    World::Get().LoadScene(kEnterScene);
    World::Get().SwitchScene();
    // The Commander starts in the first frame, ahead of whatever the host has sent by then.
    engine.Post([] { World::Get().RunStarts(); });
}

Player::~Player() = default;

void Player::Call(std::string object, std::string method, std::string value) {
    // Counted before posting: otherwise a frame on another thread could run the closure first and
    // take the count from 0 to -1, and IsBusy could miss a call already handed over.
    ++waitingCalls;
    engine.Post([this, object = std::move(object), method = std::move(method), value = std::move(value)] {
        // Lowered before anything can throw, or a refused call would leave IsBusy true for good.
        --waitingCalls;
        // The names are checked when the closure runs, so the caller of Call does not get this
        // error thrown at it.
        if (object != kCommanderObject || method != kCommandMethod) {
            throw Error(R"(No object "{}" has a method "{}"; commands go to "{}" of "{}")", Excerpt(object),
                        Excerpt(method), kCommandMethod, kCommanderObject);
        }
        Commander::Instance()->UnityMethod(value);
    });
}

void Player::SendCommand(std::string command) { Call(kCommanderObject, kCommandMethod, std::move(command)); }

void Player::RunFrame(float seconds) { engine.RunFrame(seconds); }

void Player::SetPaused(bool paused) { engine.SetPaused(paused); }

// A call is covered by the count until its closure starts, and by the Commander from then on.
bool Player::IsBusy() const { return waitingCalls > 0 || Commander::Instance()->IsBusy(); }

PlayerWishes Player::Wishes() const {
    // Reading leaves the flags as they are, so a request to quit shows up again in the next
    // answer.
    const Application& application = Application::Get();
    return {.keyboard = Widgets::Get().WantsText(),
            .screenAwake = application.keepScreenAwake,
            .runInBackground = application.runInBackground,
            .quit = application.quitRequested};
}

void Player::Touch(int finger, TouchPhase phase, Vector2 position) {
    // The arguments are copied into the closure, since it runs after this method has returned.
    engine.Post([=] { Input::Get().FeedTouch(finger, phase, position); });
}

void Player::PressKey(Key key, bool down) {
    engine.Post([=] { Input::Get().FeedKey(key, down); });
}

void Player::Type(std::string text) {
    engine.Post([text = std::move(text)] { Input::Get().FeedText(text); });
}

void Player::Resize(Size screen) { Graphics::Get().Resize(screen); }

Picture Player::ReadScreen() const { return Graphics::Get().ReadScreen(); }

void Player::Present(Size surface) const { Graphics::Get().Present(surface); }

std::optional<ObjectSight> Player::Look(std::string_view path) const {
    const auto object = FindByPath(path);
    if (!object) return std::nullopt;
    // A hidden object is reported too, with active false. Its position is in the world, while the
    // three local values are relative to its parent.
    return ObjectSight{.active = object->IsShown(),
                       .position = object->Position(),
                       .localPosition = object->LocalPosition(),
                       .localEulerAngles = object->LocalEulerAngles(),
                       .localScale = object->LocalScale(),
                       .screen = ScreenPointOf(*object),
                       .text = TextOf(*object)};
}

int Player::CameraPicture() const { return Tracking::Get().PictureIndex(); }

}  // namespace arshow
