#pragma once
// Keys by their place on the keyboard, whatever the layout. The values are the USB usage numbers, so the window can
// pass its scancodes straight through.

#include <optional>
#include <string_view>

// clang-format off
enum class Key {
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, Alpha0,
    Return, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket,
    BackQuote = 53,
    F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Home = 74, PageUp, Delete, End, PageDown, RightArrow, LeftArrow, DownArrow, UpArrow,
    KeypadEnter = 88,
    LeftControl = 224, LeftShift, LeftAlt,
    RightControl = 228, RightShift, RightAlt,
};
// clang-format on

// From an enumerator's name in any case, a digit, or "Enter", "Esc", "Up", "Down", "Left", "Right".
std::optional<Key> KeyFromName(std::string_view name);
