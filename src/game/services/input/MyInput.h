#pragma once
// Gates the game's input by named handles, which this class owns. While a flow holds the current handle, queries under
// any other name answer that nothing is pressed. Ordinary play asks under "", which matches while no handle is taken.

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

class MyInput {
public:
    // Handles do not count: one taken twice is returned once.
    static void Handle(std::string handleName);
    static void ReturnHandle(std::string handleName);
    static void Lock(const std::string& reason);
    static void ReleaseLock(const std::string& reason);
    static std::string GetLockHandleName(const std::string& reason) { return reason.empty() ? "LOCK" : reason; }
    static void CLear();

    static const std::string& CurrentHandleName() { return currentHandleName; }
    // True when no handle is taken.
    static bool IsEnabled() { return handleList.empty(); }
    static bool IsMatched(std::string_view handleName) { return handleName == currentHandleName; }

    static bool GetKeyDown(Key key, std::string_view handleName = "");
    static bool GetMouseButtonDown(int button, std::string_view handleName = "");
    static bool GetMouseButton(int button, std::string_view handleName = "");
    static bool GetMouseButtonUp(int button, std::string_view handleName = "");
    static Vec2 MousePosition(std::string_view handleName = "");
    // In wheel notches.
    static float GetMouseScroll();

    static inline bool ShowDebugInfo = false;

private:
    static inline std::string currentHandleName;
    static inline std::vector<std::string> handleList;
};
