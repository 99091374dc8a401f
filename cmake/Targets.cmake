# Every folder is one target, made of the sources in and below it.
include(GoogleTest)

function(arshow_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# arshow_floor(<name> [ON <lower folders>] [WRAPS <libraries>])
# A folder of platform/. The libraries it wraps stay private to it.
function(arshow_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ON;WRAPS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(TRANSFORM arg_ON PREPEND arshow_)
    add_library(arshow_${name} STATIC ${sources})
    target_include_directories(arshow_${name} PUBLIC ${PROJECT_SOURCE_DIR}/platform)
    target_link_libraries(arshow_${name} PUBLIC ${arg_ON} PRIVATE ${arg_WRAPS})
endfunction()

# arshow_tests(<name> <libraries>)
# A folder of tests/; its tests are listed as <name>.<suite>.<test>.
function(arshow_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gmock_main)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120)
endfunction()

# arshow_bench(<name> <libraries>)
# A folder of bench/.
function(arshow_bench name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_bench ${sources})
    target_include_directories(${name}_bench PRIVATE ${PROJECT_SOURCE_DIR}/bench)
    target_link_libraries(${name}_bench PRIVATE ${ARGN} bench_support)
endfunction()
