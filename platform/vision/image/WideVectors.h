#pragma once

// Marks a function that the compiler also builds for the wider vectors of newer x86-64 processors; the build
// that suits the processor is chosen as the program starts. Both give the same results: the compiler only
// spreads the same operations over more lanes. The thread sanitizer's runtime is not ready when that choice
// is made, and Clang leaves undefined the inline functions that a cloned function calls, so those builds keep
// to one kind.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
#define ARSHOW_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define ARSHOW_WIDE_VECTORS
#endif
