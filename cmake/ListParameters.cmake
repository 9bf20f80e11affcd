# Run as a script. Lists the parameter keys that each skill, buff and usage reads or writes, as C++ initialisers, so that
# `validate` can hold the assets to the code. A class is known by the name of its file, and its keys are literals.

file(GLOB_RECURSE sources ${SOURCE_DIR}/CS_* ${SOURCE_DIR}/Buff_* ${SOURCE_DIR}/TAG_* ${SOURCE_DIR}/U_*)
set(rows "")
foreach(source IN LISTS sources)
  get_filename_component(class ${source} NAME_WE)
  file(READ ${source} code)
  string(REGEX MATCHALL "[GS]etVal(<[A-Za-z:<>]+>)?\\(\"[^\"]+\"" uses "${code}")
  list(TRANSFORM uses REPLACE "^.*\\((\".*\")$" "{\"${class}\", \\1},\n")
  list(APPEND rows ${uses})
endforeach()
list(REMOVE_DUPLICATES rows)
list(JOIN rows "" text)
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${text}" @ONLY)
