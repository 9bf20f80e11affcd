# Run by `cmake --install`. Installs the desktop entry with Exec set to the game's absolute path under the prefix, so
# that a menu starts it whatever PATH is. A tree that is moved afterwards needs its entry installed again.

get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(game "${prefix}/bin/mirefold")

# The entry's rules: a path with a reserved character is quoted, and inside the quotes ", `, $ and \ take a backslash,
# which the string value then escapes once more. % is doubled everywhere.
if(game MATCHES "^[A-Za-z0-9_./+-]+$")
  set(exec "${game}")
else()
  string(REPLACE "\\" "\\\\\\\\" quoted "${game}")
  string(REPLACE "\"" "\\\\\"" quoted "${quoted}")
  string(REPLACE "`" "\\\\`" quoted "${quoted}")
  string(REPLACE "$" "\\\\$" quoted "${quoted}")
  set(exec "\"${quoted}\"")
endif()
string(REPLACE "%" "%%" exec "${exec}")

file(READ "${MIREFOLD_DESKTOP_ENTRY}" entry)
# A regular expression's replacement would take the backslashes for its own, so the line is replaced in two steps.
string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=EXEC_TO_BE_SET" entry "${entry}")
string(REPLACE "EXEC_TO_BE_SET" "${exec}" entry "${entry}")
set(destination "$ENV{DESTDIR}${prefix}/share/applications/mirefold.desktop")
message(STATUS "Installing: ${destination}")
file(WRITE "${destination}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destination}")
