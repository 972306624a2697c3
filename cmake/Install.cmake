# What `cmake --install` gives: the libraries with their headers, the icons, the viewer, and the files by which CMake
# and pkg-config find them.

include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/kestro)
set(pkg_config_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The libraries are static, so what they use privately is public to the linker.
function(kestro_install_library layer requires libs)
    install(TARGETS kestro-${layer} EXPORT kestro INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
    install(DIRECTORY kestro-${layer}/include/ TYPE INCLUDE)

    file(RELATIVE_PATH to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
    configure_file(cmake/kestro.pc.in kestro-${layer}.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/kestro-${layer}.pc DESTINATION ${pkg_config_dir})
endfunction()

kestro_install_library(core "fmt" "-lunistring")
kestro_install_library(common "kestro-core xcb xcb-render" "")
kestro_install_library(indicators "kestro-core" "")
kestro_install_library(widgets "kestro-indicators kestro-core" "-pthread")

install(TARGETS kestro-demo)
install(DIRECTORY assets/icons DESTINATION ${CMAKE_INSTALL_DATADIR}/kestro)

write_basic_package_version_file(kestro-config-version.cmake COMPATIBILITY SameMinorVersion)
install(EXPORT kestro NAMESPACE kestro:: FILE kestro-targets.cmake DESTINATION ${package_dir})
install(FILES cmake/kestro-config.cmake cmake/Dependencies.cmake ${PROJECT_BINARY_DIR}/kestro-config-version.cmake
    DESTINATION ${package_dir})
