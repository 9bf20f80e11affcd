#pragma once
// How a text looks before its tags change anything. Sizes are in the units of whatever holds the text.

#include "engine/core/Color.h"

// Where something sits in its box: text in a label, children in a layout.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// 0 for the left, 1 for the right.
constexpr float AlignX(Align align) { return static_cast<float>(static_cast<int>(align) % 3) / 2; }
// 0 for the bottom, 1 for the top.
constexpr float AlignY(Align align) {
    const int row = static_cast<int>(align) / 3;
    return 1 - static_cast<float>(row) / 2;
}

struct TextStyle {
    float size = 12;
    // Above 0, a text that does not fit its box shrinks, at most to this size.
    float minSize = 0;
    Align align = Align::Center;
    bool wrap = true;
    bool bold = false;
    // False shows tags as they are written.
    bool rich = true;
    float lineSpacing = 1;
    // As a share of the size; up to about 0.12.
    float outlineWidth = 0;
    Color outlineColor = Colors::kBlack;

    bool operator==(const TextStyle&) const = default;
};
