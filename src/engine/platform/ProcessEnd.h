#pragma once
// How a game in a window ends when the world around it does. A hangup, as when the terminal that started the game
// closes, asks it to quit as SIGTERM, SIGINT and a closed window do. A display that goes away leaves nothing to draw
// on, and no call into it returns as it should, so the process then ends at once with one line that names the cause.

#include <string>

class ProcessEnd {
public:
    // Once the window is open. `name` leads the line, as it leads the game's other last words.
    static void Watch(const std::string& name);
    // Before anything is written. A write past the file size limit (ulimit -f) would end the process by a signal, and
    // leave a draft of a save half written; ignored, it fails as on a full disk, so the save is told of as failed and
    // the old one kept.
    static void OutliveFileSizeLimit();
    // Whether a hangup has come since the last call.
    static bool TakeHangup();
};
