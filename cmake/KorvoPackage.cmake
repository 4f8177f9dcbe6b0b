# Installs the CMake package that describes the installed libraries, headers
# and tools. Included at the end of the top-level CMakeLists.txt, after every
# installed target has been declared.

include(CMakePackageConfigHelpers)

set(KORVO_PACKAGE_VERSION ${PROJECT_VERSION})
set(KORVO_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/KorvoSystemCExport)
# A patch release of MLIR keeps the C++ interface; a minor one does not.
set(KORVO_MLIR_VERSION ${LLVM_VERSION_MAJOR}.${LLVM_VERSION_MINOR})

install(EXPORT KorvoSystemCExportTargets
  NAMESPACE Korvo::
  DESTINATION ${KORVO_INSTALL_CMAKEDIR})

configure_package_config_file(
  ${CMAKE_CURRENT_LIST_DIR}/KorvoSystemCExportConfig.cmake.in
  ${PROJECT_BINARY_DIR}/lib/cmake/KorvoSystemCExportConfig.cmake
  INSTALL_DESTINATION ${KORVO_INSTALL_CMAKEDIR}
  PATH_VARS CMAKE_INSTALL_INCLUDEDIR)
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/lib/cmake/KorvoSystemCExportConfigVersion.cmake
  VERSION ${KORVO_PACKAGE_VERSION}
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/lib/cmake/KorvoSystemCExportConfig.cmake
  ${PROJECT_BINARY_DIR}/lib/cmake/KorvoSystemCExportConfigVersion.cmake
  DESTINATION ${KORVO_INSTALL_CMAKEDIR})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
