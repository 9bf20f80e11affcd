#pragma once
// What the game may ask of the process it runs in: its data folder, its frame rate and its end.

#include <optional>
#include <string>

#include "engine/core/Signal.h"

class Application {
public:
    static constexpr int kDefaultFrameRate = 60;

    // The player's own folder, "mirefold" under XDG_DATA_HOME or ~/.local/share. It may not exist yet.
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
    // Raised once by Quit, also when the window is closed.
    static Signal<>& OnQuit();
    static void Reset();
};
