# Run as a script. Lists the sound sets and clips that the code plays by a literal name, as C++ initialisers, so that
# `validate` can find each of them among the assets. A set is played through a call whose name starts with Play and
# speaks of a sound or a position (PlaySoundAt, PlayAtPosition, Kit::PlaySound...), or is stored in a field whose name
# ends in Sound; a clip or a piece of music is named by its path, "Sound/..." or "Music/...".

file(GLOB_RECURSE sources ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
set(rows "")
foreach(source IN LISTS sources)
  file(RELATIVE_PATH file ${ROOT_DIR} ${source})
  file(READ ${source} code)
  string(REGEX MATCHALL "Play[A-Za-z]*(Sound|AtPosition|Attached)[A-Za-z]*\\(\"[^\"]+\"" calls "${code}")
  string(REGEX MATCHALL "Sound = \"[^\"]+\"" fields "${code}")
  foreach(use IN LISTS calls fields)
    string(REGEX REPLACE "^[^\"]*(\"[^\"]+\")$" "{\"${file}\", \\1, false},\n" row "${use}")
    list(APPEND rows ${row})
  endforeach()
  string(REGEX MATCHALL "\"(Sound|Music)/[^\"]+\"" clips "${code}")
  foreach(use IN LISTS clips)
    list(APPEND rows "{\"${file}\", ${use}, true},\n")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES rows)
list(JOIN rows "" text)
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${text}" @ONLY)
