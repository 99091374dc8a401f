#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace arshow::lua {

class Interpreter;

/// Keeps scripts within their bounds. A call from the player and all the calls that it leads to, in whichever
/// script, share one allowance; once a bound is broken, it stays so until that outermost call has ended.
class Meter {
public:
    /// Marks a call into an interpreter for as long as it exists.
    class Scope {
    public:
        Scope(Meter& meter, Interpreter& interpreter);
        ~Scope() { meter.running = outer; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        bool IsOutermost() const { return outer == nullptr; }

    private:
        Meter& meter;
        Interpreter* outer;
    };

    /// Counts work, in instructions.
    void Spend(double instructions);
    /// Looks at what instructions do not measure: the depth of the stack, and the time that passes inside
    /// them.
    void Watch();
    /// Changes the size of a block of a script that has `used` bytes in all. False when that breaks a bound.
    bool Resize(std::size_t& used, std::size_t from, std::size_t to);

    void Break(const char* reason);
    /// Why the call has to end; null while it may go on.
    const char* Broken() const { return broken; }

    /// Throws unless scripts may make so many more things outside their interpreters.
    void ExpectRoom(std::size_t things);
    /// Counts such a thing for as long as it exists.
    void Count(std::function<bool()> exists) { made.push_back(std::move(exists)); }

    /// The interpreter of the innermost call.
    Interpreter* Running() const { return running; }

    /// The chunk and line at which the broken bound was first noticed, if at any.
    std::string brokenAt;

private:
    Interpreter* running = nullptr;
    const char* broken = nullptr;
    double spent = 0;
    std::uintptr_t stackStart = 0;
    std::chrono::steady_clock::time_point nextLook;
    double processorTimeAtLook = 0;
    double secondsUsed = 0;

    std::size_t memoryOfAll = 0;
    std::vector<std::function<bool()>> made;
};

}  // namespace arshow::lua
