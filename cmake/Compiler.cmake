add_compile_options(
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror
    # Records are filled with designated initialisers that leave members at their defaults.
    -Wno-missing-field-initializers
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 reports these inside the standard library's strings and vectors where there is no fault.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -fno-semantic-interposition)
else()
    # Clang reports that GCC 12's std::stable_sort uses a deprecated function of its own library.
    add_compile_options(-Wno-deprecated-declarations)
endif()

set(ARSHOW_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize= takes them")
if(ARSHOW_SANITIZERS)
    add_compile_options(-fsanitize=${ARSHOW_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ARSHOW_SANITIZERS})
endif()

option(ARSHOW_FUZZERS "Build the libFuzzer targets of tests/fuzz; needs Clang")
if(ARSHOW_FUZZERS)
    # Tracing comparisons would slow every pixel down, and the targets' own mutators know the formats.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp)
endif()
