#pragma once

#include <memory>

#include "player/Player.h"

struct SDL_Window;
union SDL_Event;

namespace arshow {

class Room;

/// Shows the player's screen, and turns the mouse and the keys into fingers, keys and steps through the room.
class Window {
public:
    /// Makes an OpenGL ES context current. The window shrinks to fit the display.
    explicit Window(Size screen);

    /// Returns false once the user has closed the window. `room` is null for any other camera.
    bool HandleEvents(Player& player, Room* room, float seconds);
    void Show(const Player& player);

private:
    struct Library {
        Library();
        ~Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
    };

    void Handle(const SDL_Event& event, Player& player);
    void Touch(Player& player, TouchPhase phase, int x, int y) const;
    void Walk(Room& room, float seconds);

    Library library;
    Size screen;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    int fingersDown = 0;
    /// Pixels that the mouse has moved with its right button held, and that the camera has still to turn by.
    Vector2 turn;
};

}  // namespace arshow
