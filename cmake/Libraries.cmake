# The general-purpose libraries. All come from the packages in packages.txt, but for those of the tests and
# benchmarks, which come from packages-tests.txt.
option(ARSHOW_TESTS "Build the tests and benchmarks" ON)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(draco REQUIRED)
find_package(meshoptimizer REQUIRED)
if(ARSHOW_TESTS)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
endif()

pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(CLI11 REQUIRED IMPORTED_TARGET CLI11)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)

pkg_check_modules(Dwarf REQUIRED IMPORTED_TARGET libdw)
pkg_check_modules(FFmpeg REQUIRED IMPORTED_TARGET
    libavcodec libavdevice libavformat libavutil libswresample libswscale)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET egl glesv2)
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.4-c++)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(TinyGLTF REQUIRED IMPORTED_TARGET tinygltf)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)

# OpenCV's per-module packages bring neither a CMake nor a pkg-config file.
find_path(OpenCV_HEADERS opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
add_library(OpenCV INTERFACE IMPORTED)
target_include_directories(OpenCV SYSTEM INTERFACE ${OpenCV_HEADERS})
foreach(module core imgproc features2d calib3d video)
    find_library(OpenCV_${module} opencv_${module} REQUIRED)
    target_link_libraries(OpenCV INTERFACE ${OpenCV_${module}})
endforeach()
