/*
 * Times pieces of work against a baseline and prints each figure beside its goal. Compare returns
 * median seconds, which ReportRatio turns into a ratio, while the other two reports take a
 * finished value. A missed goal shows only in the printed row, and the program goes on.
 */
#include "support/Goals.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace arshow::bench {
namespace {

double Now(Clock clock) {
    if (clock == Clock::Processor) return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Time(const std::function<void()>& work, Clock clock) {
    const double start = Now(clock);
    work();
    // Makes the compiler treat memory as read and changed here, so it cannot drop the work's
    // writes or delay them past the second clock reading.
    benchmark::ClobberMemory();
    return Now(clock) - start;
}

// Needs at least one value, so Compare needs at least one round. With 15 rounds it returns the
// eighth smallest.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void PrintRow(std::string_view what, std::string_view figure, std::string_view goal, bool met) {
    fmt::print("{:<62} {:<34} {:<18} {}\n", what, figure, goal, met ? "met" : "MISSED");
    // Shows each row as soon as it is known, even when the output goes to a pipe.
    std::fflush(stdout);
}

}  // namespace

Timings Compare(const std::function<void()>& subject, const std::function<void()>& baseline, int rounds,
                Clock clock, const std::function<void()>& tidy) {
    const auto time = [&](const std::function<void()>& work) {
        const double seconds = Time(work, clock);
        // Runs after the time has been taken, and after the warm-up calls too, so each piece of
        // work starts from the tidied state.
        tidy();
        return seconds;
    };
    time(subject);  // Caches and lazily made state belong to neither figure.
    time(baseline);
    std::vector<double> subjects, baselines;
    for (int round = 0; round < rounds; ++round) {
        subjects.push_back(time(subject));
        baselines.push_back(time(baseline));
    }
    return {Median(subjects), Median(baselines)};
}

void ReportRatio(std::string_view what, Timings timings, double atMost) {
    const double ratio = timings.subject / timings.baseline;
    // Times arrive in seconds and are shown in milliseconds: 0.012 against 0.010 prints as 1.2 x
    // (12 / 10 ms). A ratio that is not a number fails the comparison and counts as missed.
    PrintRow(
        what,
        fmt::format("{:.3g} x ({:.4g} / {:.4g} ms)", ratio, timings.subject * 1e3, timings.baseline * 1e3),
        fmt::format("at most {:.3g} x", atMost), ratio <= atMost);
}

void ReportAtMost(std::string_view what, double value, double goal, std::string_view unit) {
    PrintRow(what, fmt::format("{:.4g} {}", value, unit), fmt::format("at most {} {}", goal, unit),
             value <= goal);
}

void ReportAtLeast(std::string_view what, double value, double goal, std::string_view unit) {
    PrintRow(what, fmt::format("{:.4g} {}", value, unit), fmt::format("at least {} {}", goal, unit),
             value >= goal);
}

}  // namespace arshow::bench
