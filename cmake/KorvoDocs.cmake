# Dialect reference pages generated from ODS. The build writes them into the
# build tree; `korvo-docs` copies them into docs/Dialects, and the
# `docs-current` test fails while the committed copies differ.

# Every page, built with the default target so that the test can compare.
add_custom_target(korvo-dialect-docs ALL)

# add_korvo_dialect_doc(<page> <mlir-tblgen options>...)
#
# Generates docs/Dialects/<page>.md from the current LLVM_TARGET_DEFINITIONS.
function(add_korvo_dialect_doc page)
  tablegen(MLIR ${page}.md ${ARGN})
  add_custom_target(Korvo${page}DocGen
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${page}.md)
  add_dependencies(korvo-dialect-docs Korvo${page}DocGen)
  set_property(GLOBAL APPEND PROPERTY KORVO_DIALECT_DOCS
    ${CMAKE_CURRENT_BINARY_DIR}/${page}.md)
endfunction()

# Defines `korvo-docs` once every page has been declared.
function(add_korvo_docs_target)
  get_property(pages GLOBAL PROPERTY KORVO_DIALECT_DOCS)
  add_custom_target(korvo-docs
    COMMAND ${CMAKE_COMMAND} -DMODE=update "-DGENERATED=${pages}"
            -DDEST=${PROJECT_SOURCE_DIR}/docs/Dialects
            -P ${PROJECT_SOURCE_DIR}/cmake/SyncDocs.cmake
    COMMENT "Updating docs/Dialects"
    VERBATIM)
  add_dependencies(korvo-docs korvo-dialect-docs)
endfunction()
