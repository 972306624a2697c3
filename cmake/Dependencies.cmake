# Everything the product links. Tests and benchmarks find their own judges.

find_package(fmt REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(KESTRO_XCB REQUIRED IMPORTED_TARGET xcb xcb-render)
find_library(KESTRO_UNISTRING unistring REQUIRED)
