#pragma once
// A text broken into lines and placed in a box whose bottom left corner is the origin. It owns its characters.

#include "engine/core/Math.h"
#include "engine/text/RichText.h"

struct TextLayout {
    // A line's reach above and below its baseline, in ems. Chinese characters sit in the middle of it.
    static constexpr float kAscent = 1;
    static constexpr float kDescent = 0.27f;

    struct Place {
        Vec2 pen{0}; // on the baseline
        float advance = 0;
        float size = 0;

        Rect Cell() const { return {pen.x, pen.y - kDescent * size, advance, (kAscent + kDescent) * size}; }
    };

    // A box with no width neither wraps nor shrinks the text.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 boxSize);
    // The size of the text at its full font size.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth);

    std::vector<StyledCharacter> characters;
    std::vector<Place> places;
    Vec2 boxSize;
    float fontSize;
};
