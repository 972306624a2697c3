# Everything the product links. Tests and benchmarks find their own judges.

find_package(fmt REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(KESTRO_XCB REQUIRED IMPORTED_TARGET xcb xcb-render)

# Static archives where the system has them, since each shared object costs the viewer time at start-up.
set(kestro_library_suffixes ${CMAKE_FIND_LIBRARY_SUFFIXES})
list(PREPEND CMAKE_FIND_LIBRARY_SUFFIXES .a)
find_library(KESTRO_UNISTRING unistring REQUIRED)
foreach(library IN ITEMS xcb-render xcb Xau Xdmcp)
    find_library(KESTRO_X_${library} ${library} HINTS ${KESTRO_XCB_LIBRARY_DIRS})
    if(KESTRO_X_${library})
        list(APPEND kestro_x_libraries ${KESTRO_X_${library}})
    endif()
endforeach()
set(CMAKE_FIND_LIBRARY_SUFFIXES ${kestro_library_suffixes})

if(NOT TARGET kestro_x11_client)
    add_library(kestro_x11_client INTERFACE IMPORTED)
    set_target_properties(kestro_x11_client PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${KESTRO_XCB_INCLUDE_DIRS}"
        INTERFACE_LINK_LIBRARIES "${kestro_x_libraries}")
endif()
