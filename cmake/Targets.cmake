# The few shapes of target that this tree has.

# Adds every folder below `root` that has a CMakeLists.txt, so a new folder needs no edit elsewhere.
function(kestro_add_folders root)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${root}/CMakeLists.txt)
    list(REMOVE_ITEM lists ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Declares the library `kestro-<layer>`, also known as `kestro::<layer>`, from the current folder's include/,
# src/ and tests/. Each folder in src/ adds its own sources to it.
function(kestro_add_library layer)
    set(target kestro-${layer})
    add_library(${target} STATIC)
    add_library(kestro::${layer} ALIAS ${target})
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${layer})
    target_compile_features(${target} PUBLIC cxx_std_23)
    target_include_directories(${target}
        PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>
        PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    # Compiled into each library, so that nothing of {fmt} need be loaded at run time.
    target_link_libraries(${target} PRIVATE fmt::fmt-header-only)

    set(KESTRO_LIBRARY ${target})
    set(KESTRO_LIBRARY_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/src)
    kestro_add_folders(${CMAKE_CURRENT_SOURCE_DIR}/src)
    if(KESTRO_BUILD_TESTS)
        kestro_add_folders(${CMAKE_CURRENT_SOURCE_DIR}/tests)
    endif()
endfunction()

# Builds the current folder's test program, `test-<folder>`, and gives its tests the ctest label `<folder>`.
# The tests may include their library's private headers.
#
#   kestro_add_tests(<source>... [LINK <library>...])
function(kestro_add_tests)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" LINK)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(target test-${folder})
    add_executable(${target} ${arg_UNPARSED_ARGUMENTS})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_include_directories(${target} PRIVATE ${KESTRO_LIBRARY_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE ${KESTRO_LIBRARY} kestro-test-main ${arg_LINK})
    # Optimising the assertions would double the time to build and test nothing more.
    target_compile_options(${target} PRIVATE -O0)
    gtest_discover_tests(${target}
        TEST_PREFIX ${folder}.
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${folder})
endfunction()
