#include "core/WorkerPool.h"
#include "tracker/Accuracy.h"
#include "tracker/Speed.h"

// tracker_bench [CONDITION | speed]: with a condition's name, or the start of one, only the accuracy under
// those conditions; with "speed", only the speed.
int main(int argc, char** argv) {
    arshow::WorkerPool pool;
    const auto photographs = arshow::bench::LoadPhotographs();
    auto pictures = photographs;
    for (auto drawn :
         {arshow::bench::DrawPatterns(), arshow::bench::DrawMusic(), arshow::bench::DrawBlobs()}) {
        for (auto& picture : drawn) pictures.push_back(std::move(picture));
    }
    const std::string only = argc > 1 ? argv[1] : "";
    if (only != "speed") arshow::bench::ReportAccuracy(pictures, only);
    if (only.empty() || only == "speed") arshow::bench::ReportSpeed(photographs);
}
