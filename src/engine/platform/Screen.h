#pragma once
// The size and mode of what the game is shown on. The window follows the requests; headless they apply at once.

#include <optional>

#include "engine/core/Math.h"

class Screen {
public:
    static constexpr Vec2Int kDefaultSize{1280, 720};

    // In real pixels, as pointer positions are.
    static Vec2Int Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    static Vec2Int DesktopSize();
    // Of the desktop, what the system's panels leave to windows: the most that a dialog beside the game may take.
    static Vec2Int UsableSize();

    static bool IsFullScreen();
    // Full screen keeps the desktop's resolution.
    static void SetFullScreen(bool fullScreen);
    // The size of the window while it is not full screen.
    static void SetWindowSize(Vec2Int size);

    // For the window and the driver.
    static void SetSize(Vec2Int size);
    static void SetWindowed(Vec2Int desktopSize);
    static void SetUsableSize(Vec2Int usableSize);
    static std::optional<Vec2Int> TakeRequestedSize();
    static void Reset();
};
