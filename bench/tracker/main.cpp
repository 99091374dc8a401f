/*
 * Runs the tracker's benchmark from the command line: it loads and draws the pictures, then
 * reports accuracy, speed or both. Accuracy covers the drawn pages as well, speed the photographs
 * alone.
 */
#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

#include "core/WorkerPool.h"
#include "tracker/Accuracy.h"
#include "tracker/Speed.h"

int main(int argc, char** argv) try {
    std::string only, picture;
    CLI::App app(
        "Measures the image tracker: its accuracy on clips of pictures under many conditions, then its "
        "speed.",
        "tracker_bench");
    app.add_option("condition", only,
                   "Only the accuracy under the conditions whose name starts so, or with \"speed\" only the "
                   "speed");
    app.add_option("--picture", picture,
                   "Only the clips of the pictures whose name starts so, such as \"music\"; the speed is "
                   "left out");
    CLI11_PARSE(app, argc, argv);

    // Must outlive the reports, as Play in Speed.cpp reaches the pool through WorkerPool::Get().
    arshow::WorkerPool pool;
    const auto photographs = arshow::bench::LoadPhotographs();
    auto pictures = photographs;
    // Elements of an initializer list are const, so each set is copied before its pictures can be
    // moved out.
    for (auto drawn :
         {arshow::bench::DrawPatterns(), arshow::bench::DrawMusic(), arshow::bench::DrawBlobs()}) {
        for (auto& picture : drawn) pictures.push_back(std::move(picture));
    }
    if (only != "speed") arshow::bench::ReportAccuracy(pictures, {only, picture});
    // With "--picture music" alone, only accuracy runs; "speed" runs this whatever the picture.
    if ((only.empty() && picture.empty()) || only == "speed") arshow::bench::ReportSpeed(photographs);
} catch (const std::exception& error) {
    std::cerr << "tracker_bench: " << error.what() << '\n';
    return 1;
}
