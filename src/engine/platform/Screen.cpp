/*
 * Keeps one shared state between the game, which asks for sizes and modes, and the window, which
 * carries them out and reports what it got through SetSize.
 */
#include "engine/platform/Screen.h"

#include <utility>

#include "engine/core/FramePacing.h"

namespace {

struct State {
    Vec2Int size = Screen::kDefaultSize;
    Vec2Int desktopSize{1920, 1080};
    // Empty until the window reports it; the whole desktop stands in for it until then.
    std::optional<Vec2Int> usableSize;
    // Holds only the latest request: a second one before it is taken replaces the first.
    std::optional<Vec2Int> requestedSize;
    bool fullScreen = false;
    bool hasWindow = false;
};
State state;

} // namespace

Vec2Int Screen::Size() { return state.size; }

Vec2Int Screen::DesktopSize() { return state.desktopSize; }

Vec2Int Screen::UsableSize() { return state.usableSize.value_or(state.desktopSize); }

void Screen::SetUsableSize(Vec2Int usableSize) { state.usableSize = glm::max(usableSize, 1); }

bool Screen::IsFullScreen() { return state.fullScreen; }

void Screen::SetFullScreen(bool fullScreen) { state.fullScreen = fullScreen; }

void Screen::SetWindowSize(Vec2Int size) {
    if (state.hasWindow) {
        state.requestedSize = size;
    } else {
        SetSize(size);
    }
}

void Screen::SetSize(Vec2Int size) {
    // At least one pixel each way, which keeps Aspect from dividing by zero.
    size = glm::max(size, 1);
    // A frame of the new size is drawn at once.
    if (size != state.size) FramePacing::Changed();
    state.size = size;
}

void Screen::SetWindowed(Vec2Int desktopSize) {
    state.hasWindow = true;
    state.desktopSize = desktopSize;
}

std::optional<Vec2Int> Screen::TakeRequestedSize() { return std::exchange(state.requestedSize, std::nullopt); }

// Forgets the window too, so sizes apply at once again.
void Screen::Reset() { state = {}; }
