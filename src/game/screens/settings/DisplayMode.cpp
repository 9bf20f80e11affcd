/*
 * Works out the window's size from the desktop's, and applies it on leaving full screen.
 */
#include "game/screens/settings/DisplayMode.h"

#include "engine/platform/Screen.h"

namespace {

constexpr float WindowAspect = 16.f / 9;
constexpr float WindowedScale = 0.8f;
constexpr int MinWindowWidth = 960;
constexpr int MinWindowHeight = 540;

} // namespace

Vec2Int DisplayMode::WindowedSize(Vec2Int desktop) {
    const Vec2 room = Vec2(desktop) * WindowedScale;
    int width = std::max(MinWindowWidth, RoundToInt(room.x));
    int height = RoundToInt(static_cast<float>(width) / WindowAspect);
    // On a wide desktop the height is the limit. For 3440x1440 the room is 2752x1152; the full
    // width would need a height of 1548, so the window becomes 2048x1152.
    if (room.y < static_cast<float>(height)) {
        height = std::max(MinWindowHeight, RoundToInt(room.y));
        width = RoundToInt(static_cast<float>(height) * WindowAspect);
    }
    // The desktop has the last word, even over the minimum and the aspect: 800x600 gives 800x540.
    return glm::min(glm::max(Vec2Int(width, height), Vec2Int(MinWindowWidth, MinWindowHeight)), desktop);
}

void DisplayMode::SetFullScreen(bool fullScreen) {
    if (fullScreen == Screen::IsFullScreen()) return;
    Screen::SetFullScreen(fullScreen);
    if (!fullScreen) Screen::SetWindowSize(WindowedSize(Screen::DesktopSize()));
}
