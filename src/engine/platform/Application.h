#pragma once
// What the game may ask of the process it runs in: its data folder, its frame rate and its end.

#include <optional>
#include <string>

#include "engine/core/Signal.h"

class Application {
public:
    static constexpr int kDefaultFrameRate = 60;

    // The player's own folder, "mirefold" under XDG_DATA_HOME or ~/.local/share, the home coming from HOME or else the
    // system's user list. It may not exist yet. Throws std::runtime_error, saying why, when there is no home at all:
    // the game then does not start, rather than losing every run that it saves.
    static std::string DataFolder();
    // An empty path goes back to the default.
    static void SetDataFolder(std::string path);

    // Whether this build runs on a phone or a tablet.
    static bool IsMobile();

    // Zero or less leaves only the display's own limit.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();

    // Ends the loop after this frame.
    static void Quit();
    static bool IsQuitting();
    // Ends the loop after this frame, without raising OnQuit, for something that the game cannot go on without, such
    // as a required picture that is missing or damaged. The program then names the cause and fails. Only the first
    // cause is kept: the others follow from it.
    static void Fail(std::string cause);
    static const std::optional<std::string>& Failure();
    // Shows why the game cannot start in a window of the desktop's (zenity or kdialog, as for choosing a file), even
    // before the game's own window exists, and waits until the player closes it. Without a display, or without
    // either program, it shows nothing and returns at once.
    static void ShowFailure(const std::string& cause);
    // Raised once by Quit, also when the window is closed.
    static Signal<>& OnQuit();
    static void Reset();
};
