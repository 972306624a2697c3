# Compiler and linker settings for everything in this tree. None of them reaches a project that uses Kestro.

set(CMAKE_CXX_STANDARD 23)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers leave out the fields whose defaults are wanted, which -Wextra would report.
add_compile_options(-Wall -Wextra -Wshadow -Wconversion -Wno-missing-field-initializers)

# A fused multiply-add rounds differently, and pixels and indicator values must not depend on the processor.
add_compile_options(-ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # g++ 12 reports overlapping copies inside std::string's own operator+ (GCC bug 105651).
    add_compile_options(-Wno-restrict)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Clang's -Wconversion includes this one; g++'s does not.
    add_compile_options(-Wno-sign-conversion)
endif()

if(KESTRO_WERROR)
    add_compile_options(-Werror)
endif()

if(KESTRO_SANITIZE)
    add_compile_options(-fsanitize=${KESTRO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${KESTRO_SANITIZE})
endif()

if(PROJECT_IS_TOP_LEVEL)
    find_program(KESTRO_CCACHE ccache)
    if(KESTRO_CCACHE)
        # With relative paths, every checkout on the machine shares one cache.
        set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${KESTRO_CCACHE})
    endif()

    find_program(KESTRO_MOLD mold)
    if(KESTRO_MOLD)
        add_link_options(-fuse-ld=mold)
    endif()
endif()
