/*
 * Turns one SDL event into calls on Input, in pixels of Screen counted from the bottom left. Mouse
 * and finger positions both become shares of the window first, so the window's units and the drawn
 * pixels may differ in size.
 */
#include "engine/platform/InputEvents.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace {

// From shares of the window, counted from its top left.
Vec2 ToPixels(Vec2 share) { return Vec2(share.x, 1 - share.y) * Vec2(Screen::Size()); }

// The half aims at the middle of the unit pointed at. With a 640x360 window and a 1280x720 Screen,
// (0, 0) becomes (1, 719). A window size of zero counts as one, so the division holds.
void MovePointer(int x, int y, Vec2Int windowSize) {
    Input::InjectMouseMove(ToPixels((Vec2(x, y) + 0.5f) / Vec2(glm::max(windowSize, 1))));
}

void PressButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) Input::InjectMouseButton(kLeftButton, down);
    if (event.button == SDL_BUTTON_RIGHT) Input::InjectMouseButton(kRightButton, down);
    if (event.button == SDL_BUTTON_MIDDLE) Input::InjectMouseButton(kMiddleButton, down);
}

void MoveFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A laptop's touch pad reports fingers too, but it is a mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    Input::InjectTouch({static_cast<int>(event.fingerId), ToPixels({event.x, event.y}), phase});
}

} // namespace

void InjectInputEvent(const SDL_Event& event, Vec2Int windowSize) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return MovePointer(event.motion.x, event.motion.y, windowSize);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The pointer goes first, so the press lands where the click was even if no motion
            // came before it.
            MovePointer(event.button.x, event.button.y, windowSize);
            return PressButton(event.button);
        case SDL_MOUSEWHEEL: return Input::InjectScroll(event.wheel.preciseY);
        case SDL_KEYDOWN:
        // Scancodes name a key by its place, not its letter; the cast needs Key to number its
        // values as SDL does.
        case SDL_KEYUP: return Input::InjectKey(static_cast<Key>(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        case SDL_TEXTINPUT: return Input::InjectText(event.text.text);
        case SDL_FINGERDOWN: return MoveFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return MoveFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return MoveFinger(event.tfinger, TouchPhase::Ended);
        // SDL hands the dropped string over to whoever takes the event, so it is freed here, also
        // for dropped text, which is not used.
        case SDL_DROPFILE: Input::InjectDroppedFile(event.drop.file); return SDL_free(event.drop.file);
        case SDL_DROPTEXT: return SDL_free(event.drop.file);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::InjectReleaseAll();
            return;
        default: return;
    }
}
