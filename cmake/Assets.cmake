# Stages what ships in <build>/share/mirefold, where the programs look for it: pictures are rendered from SVG, the
# font is copied from the system, and everything else is copied as it is.

set(asset_source ${PROJECT_SOURCE_DIR}/assets)
set(asset_stage ${CMAKE_BINARY_DIR}/share/mirefold)

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS RELATIVE ${asset_source} ${asset_source}/*)
set(brush_pattern "(brushes|parts_[a-z_]+)\\.svg")
list(FILTER asset_files EXCLUDE REGEX "^Image/${brush_pattern}$")

foreach(file IN LISTS asset_files)
  if(file MATCHES "^(.*)\\.svg$")
    set(staged ${asset_stage}/${CMAKE_MATCH_1}.png)
    file(READ ${asset_source}/${file} picture)
    string(REGEX MATCHALL ${brush_pattern} brushes "${picture}")
    list(REMOVE_DUPLICATES brushes)
    list(TRANSFORM brushes PREPEND ${asset_source}/Image/)
    add_custom_command(
      OUTPUT ${staged}
      COMMAND ${PROJECT_SOURCE_DIR}/scripts/render-picture ${asset_source}/${file} ${staged}
      DEPENDS ${asset_source}/${file} ${brushes}
      VERBATIM)
  else()
    set(staged ${asset_stage}/${file})
    add_custom_command(
      OUTPUT ${staged}
      COMMAND cp ${asset_source}/${file} ${staged}
      DEPENDS ${asset_source}/${file}
      VERBATIM)
  endif()
  list(APPEND staged_assets ${staged})
endforeach()

find_file(MIREFOLD_FONT LXGWWenKai-Regular.ttf PATH_SUFFIXES share/fonts/truetype/lxgw-wenkai share/fonts/TTF REQUIRED)
file(MAKE_DIRECTORY ${asset_stage}/Font)
file(COPY_FILE ${MIREFOLD_FONT} ${asset_stage}/Font/Main.ttf ONLY_IF_DIFFERENT)
list(APPEND staged_assets ${asset_stage}/Font/Main.ttf)

# An asset that was removed or renamed must leave the stage too.
file(GLOB_RECURSE stale_assets ${asset_stage}/*)
list(REMOVE_ITEM stale_assets ${staged_assets})
if(stale_assets)
  file(REMOVE ${stale_assets})
endif()

add_custom_target(mirefold-assets DEPENDS ${staged_assets})
