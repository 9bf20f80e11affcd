#pragma once
// The driver's `script` verb: one command a line, '#' for comments.
//
//   click P | rclick P | hover P | drag P P   a point P is an object's name, or X Y in pixels from the top left
//   key NAME | type TEXT | scroll NOTCHES | console TEXT
//   wait SECONDS | idle | shot FILE.png | state | where NAME

#include <iosfwd>

class GameSession;

// Throws DriveError, naming the line, for the first command that cannot be met.
void RunScript(GameSession& game, std::istream& script);
