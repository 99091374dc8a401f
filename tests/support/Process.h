#pragma once

// What this process holds, as the kernel counts it.
namespace arshow {

/// The sanitizers bring allocators of their own, which hold on to what is freed for a while: what is resident
/// then tells little of what the program keeps.
inline constexpr bool kResidentMemoryTells = !ARSHOW_SANITIZED;

double ResidentMegabytes();
/// The most that has been resident at once.
double PeakResidentMegabytes();
/// From here on, the peak is what is resident now.
void ForgetPeakResidentMemory();
/// But for those that Mesa starts, and keeps, when it has shaders to write into its cache.
int ThreadCount();
int OpenFileCount();

}  // namespace arshow
