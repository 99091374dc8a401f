#pragma once

// What this process holds, as the kernel counts it.
namespace arshow {

double ResidentMegabytes();
/// The most that has been resident at once.
double PeakResidentMegabytes();
/// But for those that Mesa starts, and keeps, when it has shaders to write into its cache.
int ThreadCount();
int OpenFileCount();

}  // namespace arshow
