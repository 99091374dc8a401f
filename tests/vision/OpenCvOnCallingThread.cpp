#include "vision/features/Conversions.h"

namespace arshow {
namespace {

// The fixtures paint with OpenCV before the code under test has kept it on its caller's thread, as the player
// does. Otherwise OpenCV would start a thread pool of its own beside the workers.
const bool kOpenCvOnCallingThread = (KeepOpenCvOnCallingThread(), true);

}  // namespace
}  // namespace arshow
