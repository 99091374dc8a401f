#include "core/WorkerPool.h"
#include "tracker/Accuracy.h"
#include "tracker/Speed.h"

int main() {
    arshow::WorkerPool pool;
    const auto photographs = arshow::bench::LoadPhotographs();
    arshow::bench::ReportAccuracy(photographs);
    arshow::bench::ReportSpeed(photographs);
}
