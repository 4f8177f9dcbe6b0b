# cmake -DMODE=update|check -DGENERATED=<pages> -DDEST=<dir> -P SyncDocs.cmake
#
# update: makes DEST hold exactly the generated pages.
# check: fails, naming the pages, when DEST differs from them.

cmake_minimum_required(VERSION 3.20)

if(NOT MODE MATCHES "^(update|check)$" OR NOT DEST)
  message(FATAL_ERROR "usage: cmake -DMODE=update|check -DGENERATED=<pages> "
                      "-DDEST=<dir> -P SyncDocs.cmake")
endif()

set(expected)
set(stale)
if(MODE STREQUAL "update")
  file(MAKE_DIRECTORY ${DEST})
endif()
foreach(page IN LISTS GENERATED)
  get_filename_component(name ${page} NAME)
  list(APPEND expected ${name})
  if(MODE STREQUAL "update")
    execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different
                            ${page} ${DEST}/${name}
                    COMMAND_ERROR_IS_FATAL ANY)
  elseif(NOT EXISTS ${DEST}/${name})
    list(APPEND stale "${name} (missing)")
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                            ${page} ${DEST}/${name}
                    RESULT_VARIABLE differs)
    if(differs)
      list(APPEND stale "${name} (out of date)")
    endif()
  endif()
endforeach()

# A page whose dialect is gone must go too.
file(GLOB committed RELATIVE ${DEST} ${DEST}/*.md)
foreach(name IN LISTS committed)
  if(NOT name IN_LIST expected)
    if(MODE STREQUAL "update")
      file(REMOVE ${DEST}/${name})
    else()
      list(APPEND stale "${name} (no longer generated)")
    endif()
  endif()
endforeach()

if(stale)
  list(JOIN stale "\n  " stale)
  message(FATAL_ERROR "docs/Dialects is not current:\n  ${stale}\n"
                      "Regenerate it with `make docs` (or the korvo-docs "
                      "target) and commit the result.")
endif()
