#pragma once

#include "media/AudioSource.h"
#include "props/PropPlay.h"

namespace arshow {

/// Plays the sample command that is named like its prop, standing before the poster.
class PuzzlePlay : public PropPlay {
public:
    using Changes = std::map<std::string, std::string>;

    PuzzlePlay() = default;
    explicit PuzzlePlay(const std::string& prop, const Changes& changes = {});

    /// Replaces texts in the template of a sample bundle, for the commands that follow.
    void ChangeTemplate(const std::string& bundle, const Changes& changes) const;
    void Begin(const std::string& prop, const Changes& changes = {});

    Vector2 OnScreen(const std::string& path) const;
    /// On the screen, anticlockwise from the right.
    float Direction(const std::string& from, const std::string& to) const;

    /// Puts a finger on `handle`, to go round `pivot`.
    void Grab(const std::string& pivot, const std::string& handle);
    /// Takes that finger on until it has gone so many degrees clockwise since it came down.
    void CircleTo(float degrees);

    /// Takes a digit's hole to the stop, where the finger stays.
    void DialToStop(int digit);
    void Dial(std::initializer_list<int> digits);
    /// Turns a battery until its plus pole points this way on the screen, and lets go.
    void PointBattery(const std::string& name, float direction);
    /// Drags each of the tower's tokens into the ring, without a pause.
    void DropTokens(std::string_view names);
    void WindCrank();

    Ref<AudioSource> Source(const std::string& path, int index = 0) const;
    /// Presses the button of a solved task, if it is offered, and tells whether the task has been passed.
    bool Passes();

private:
    Vector2 center;
    Vector2 start;
    float circled = 0;
};

/// The change that sets these JSON members on a sample command's asset.
PuzzlePlay::Changes WithMembers(const std::string& members);

}  // namespace arshow
