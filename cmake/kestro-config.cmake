# Read by find_package(kestro). It gives kestro::core, kestro::common, kestro::indicators and kestro::widgets.

include(${CMAKE_CURRENT_LIST_DIR}/Dependencies.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/kestro-targets.cmake)
