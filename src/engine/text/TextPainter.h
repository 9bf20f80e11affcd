#pragma once
// Draws a laid-out text: its glyphs, rules and inline pictures.

#include "engine/text/TextLayout.h"

class DrawList;

struct TextPaint {
    // Where the box's bottom left corner is.
    Vec2 origin{0};
    // For the characters that no tag colours. Its alpha applies to all.
    Color color;
    // Multiplies everything.
    Color shade;
    int visibleCharacters = 0;
};

void PaintText(DrawList& list, const TextLayout& layout, const TextStyle& style, const TextPaint& paint);
