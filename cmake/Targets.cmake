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
# A folder of platform/ or src/. It sees its own headers and those of the floors it stands on and no others, so
# that an include from a floor above, or from one beside it, fails to compile. The libraries it wraps stay
# private to it.
function(arshow_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ON;WRAPS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(TRANSFORM arg_ON PREPEND arshow_)
    # Each floor's headers are reached through a folder of their own that holds only a link to the floor.
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH layer)
    cmake_path(GET layer FILENAME layer)
    set(headers ${PROJECT_BINARY_DIR}/floors/${layer}/${name})
    file(MAKE_DIRECTORY ${headers})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${headers}/${name} SYMBOLIC)
    add_library(arshow_${name} STATIC ${sources})
    target_include_directories(arshow_${name} PUBLIC ${headers})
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
