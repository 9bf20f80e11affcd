#pragma once
// The mouse, keys, text and touches of this frame. The window and the headless driver inject events; the engine
// applies them at the start of a step. Events that would hide each other (a press and its release) are spread over
// successive frames, so none is lost. Positions are window pixels from the bottom left.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

inline constexpr int kLeftButton = 0;
inline constexpr int kRightButton = 1;
inline constexpr int kMiddleButton = 2;
inline constexpr int kMouseButtonCount = 3;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static Vec2 MousePosition();
    static Vec2 MouseDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Wheel notches of this frame; away from the player is positive.
    static float Scroll();

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    // Went down, or repeated because it is held.
    static bool GetKeyTyped(Key key);
    static const std::string& TypedText();

    // The first finger down also acts as the pointer and its left button.
    static const std::vector<Touch>& Touches();
    // Paths of the files dropped on the window in this frame.
    static const std::vector<std::string>& DroppedFiles();

    static void InjectMouseMove(Vec2 position);
    static void InjectMouseButton(int button, bool down);
    static void InjectScroll(float notches);
    // Going down while already held is a repeat.
    static void InjectKey(Key key, bool down);
    static void InjectText(std::string text);
    static void InjectTouch(Touch touch);
    static void InjectDroppedFile(std::string path);
    // Lets go of everything held, for when the window loses the focus.
    static void InjectReleaseAll();
    // True while injected events still wait for a frame.
    static bool HasPendingEvents();

    // Only the engine calls these.
    static void BeginFrame();
    static void Reset();
};
