/*
 * Opens an SDL window with an OpenGL ES context, passes its input on to the player and shows the
 * player's picture in it. Events are handled before each frame; mouse movement with the right
 * button held is gathered over all of them and then spent in one turn of the camera. Points are
 * converted from the window's size to the player's screen, as the window may be smaller. The order
 * of the members matters: SDL starts before the window is opened, and the context, the window and
 * SDL go in that order.
 */
#include "desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/Error.h"
#include "device/Room.h"

namespace arshow {
namespace {

constexpr float kWalkingSpeed = 1.4f;
// A drag of 100 pixels turns the camera by 15 degrees.
constexpr float kDegreesPerPixel = 0.15f;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_SPACE, Key::Space},    {SDLK_ESCAPE, Key::Escape},       {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right}};

[[noreturn]] void ThrowNoWindow() {
    throw Error("No window can be opened ({}); --headless needs none", SDL_GetError());
}

SDL_Window* Open(Size screen) {
    // These apply to windows created afterwards, so they have to come before the window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);

    SDL_Rect display{0, 0, screen.x, screen.y};
    SDL_GetDisplayUsableBounds(0, &display);
    const Vector2 room = Vector2(display.w, display.h) * 0.92f / Vector2(screen);
    // One factor for both sides keeps the proportions, and 1 as its limit never enlarges. With
    // 1920x1040 usable, a 720x1280 screen is held by its height: 1040 * 0.92 / 1280 is about 0.75,
    // which gives 538x957.
    const Size size = glm::round(Vector2(screen) * std::min({1.0f, room.x, room.y}));
    SDL_Window* window = SDL_CreateWindow("arshow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) ThrowNoWindow();
    return window;
}

}  // namespace

Window::Library::Library() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Left to itself SDL falls back on drivers that show nothing. Wayland's socket is found through the
    // runtime folder, or a display given by its path; without either, trying it prints an error of its own.
    // NOLINTBEGIN(concurrency-mt-unsafe): the environment is set only on this thread, before others start
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool waylandReachable = std::getenv("XDG_RUNTIME_DIR") || (wayland && wayland[0] == '/');
    // NOLINTEND(concurrency-mt-unsafe)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, waylandReachable ? "x11,wayland" : "x11", SDL_HINT_DEFAULT);
    // A signal ends a run in a window as it ends one without.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowNoWindow();
    // SDL holds the screen saver off by default; here that waits until the player wishes for it.
    SDL_EnableScreenSaver();
}

Window::Library::~Library() { SDL_Quit(); }

Window::Window(Size screen)
    : screen(screen),
      window(Open(screen), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) ThrowNoWindow();
    SDL_GL_SetSwapInterval(1);
}

bool Window::HandleEvents(Player& player, Room* room, float seconds) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        Handle(event, player);
    }
    // After the events, so that this frame already uses the movement they brought.
    if (room) Walk(*room, seconds);
    if (player.Wishes().screenAwake) SDL_DisableScreenSaver();
    // Pauses only while the window is minimized, and not even then if the player wishes to run in
    // the background.
    player.SetPaused(!player.Wishes().runInBackground &&
                     (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED));
    return true;
}

void Window::Handle(const SDL_Event& event, Player& player) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // Ctrl counts at the moment of the press; letting go of it during a drag keeps both
            // fingers.
            fingersDown = SDL_GetModState() & KMOD_CTRL ? 2 : 1;
            Touch(player, TouchPhase::Down, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            Touch(player, TouchPhase::Move, event.motion.x, event.motion.y);
            if (event.motion.state & SDL_BUTTON_RMASK) turn += Vector2(event.motion.xrel, event.motion.yrel);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Touch(player, TouchPhase::Up, event.button.x, event.button.y);
            // Cleared only after the touch above, which sends nothing once no finger is down.
            fingersDown = 0;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            for (const auto& [code, key] : kKeys) {
                if (event.key.keysym.sym == code) player.PressKey(key, event.type == SDL_KEYDOWN);
            }
            break;
        case SDL_TEXTINPUT:
            // With the right button held the letters are steps, and must not end up in a text
            // field as well.
            if (!(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_RMASK)) player.Type(event.text.text);
            break;
        default:
            break;
    }
}

void Window::Touch(Player& player, TouchPhase phase, int x, int y) const {
    Size size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    // Takes the middle of the pixel and turns y upwards. In a 360x640 window for a 720x1280
    // screen, the top left pixel becomes (1, 1279), and its mirrored finger (719, 1).
    const Vector2 point = Vector2(x + 0.5f, size.y - y - 0.5f) / Vector2(size) * Vector2(screen);
    // The mouse's fingers have numbers of their own, so that they do not disturb a walkthrough's.
    if (fingersDown >= 1) player.Touch(-1, phase, point);
    if (fingersDown == 2) player.Touch(-2, phase, Vector2(screen) - point);
}

void Window::Walk(Room& room, float seconds) {
    if (!(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_RMASK)) return;
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    // Scancodes name places on the keyboard, so the four keys lie together on other layouts too.
    // Opposite keys cancel out.
    const Vector3 step(held[SDL_SCANCODE_D] - held[SDL_SCANCODE_A], 0,
                       held[SDL_SCANCODE_W] - held[SDL_SCANCODE_S]);

    const Pose pose = room.Carried();
    const Vector2 degrees = std::exchange(turn, {}) * kDegreesPerPixel;
    const Vector3 angles = ToEuler(pose.rotation);
    // Stops short of straight up and down, where yaw and roll could no longer be told apart.
    const float pitch = std::clamp(DeltaDegrees(0, angles.x) + degrees.y, -85.0f, 85.0f);
    const float yaw = angles.y + degrees.x;
    // Only the yaw directs the step, so looking at the floor does not lead into it. Normalizing
    // keeps a diagonal from being faster: W with D still covers 1.4 a second.
    room.Carry({pose.position + AngleAxis(yaw, kUp) * Normalized(step) * kWalkingSpeed * seconds,
                FromEuler({pitch, yaw, 0})});
}

void Window::Show(const Player& player) {
    Size surface;
    // In real pixels, which on a dense display are more than the window's size says.
    SDL_GL_GetDrawableSize(window.get(), &surface.x, &surface.y);
    player.Present(surface);
    SDL_GL_SwapWindow(window.get());
}

}  // namespace arshow
