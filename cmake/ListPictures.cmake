# Run as a script. Lists the pictures that the code loads by a literal name, as C++ initialisers, so that `validate` can
# find each of them among the assets. A picture is named in full, "Image/...", or by its bare name through a helper that
# puts its folder before it: the card effects and particles (Spawn, CreateBurst, AddParticles, AddPicture, Motes) are
# under Image/Effects/, the card frames (CardFace::Picture, and any name that starts with cardFront_ or cardBack_)
# under Image/CardFrame/.

file(GLOB_RECURSE sources ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
set(rows "")
foreach(source IN LISTS sources)
  file(RELATIVE_PATH file ${ROOT_DIR} ${source})
  file(READ ${source} code)
  # A name that goes on with + is only the start of one.
  string(REGEX MATCHALL "\"Image/[A-Za-z]+/[A-Za-z0-9_]+\" *\\+?" full "${code}")
  foreach(use IN LISTS full)
    if(NOT use MATCHES "\\+$")
      list(APPEND rows "{\"${file}\", ${use}},\n")
    endif()
  endforeach()
  string(REGEX MATCHALL "(Spawn|CreateBurst|AddParticles|AddPicture|Motes)\\([^\"(){};]*\"[A-Za-z0-9_]+\"" effects
               "${code}")
  foreach(use IN LISTS effects)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\"$" "{\"${file}\", \"Image/Effects/\\1\"},\n" row "${use}")
    list(APPEND rows ${row})
  endforeach()
  string(REGEX MATCHALL "CardFace::Picture\\(\"[A-Za-z0-9_]+\"" frames "${code}")
  string(REGEX MATCHALL "\"card(Front|Back)_[A-Za-z0-9_]+\"" named "${code}")
  foreach(use IN LISTS frames named)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\"$" "{\"${file}\", \"Image/CardFrame/\\1\"},\n" row "${use}")
    list(APPEND rows ${row})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES rows)
list(JOIN rows "" text)
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${text}" @ONLY)
