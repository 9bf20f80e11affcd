#pragma once
// The game's one typeface. It owns the open font file and the atlas of the glyphs drawn so far; measuring never
// touches the atlas. Lengths are in ems.

#include "engine/core/Math.h"

class Texture;

struct AtlasGlyph {
    // Null for a blank.
    const Texture* page = nullptr;
    // From the pen on the baseline, with the distance field's margin.
    Rect rect;
    Rect uv;
};

class Font {
public:
    static constexpr int kTexelsPerEm = 56;
    static constexpr int kSpreadTexels = 8;

    // A font that cannot be read ends the game (Application::Fail); until it ends, every glyph is blank.
    static bool HasGlyph(char32_t code);
    static float Advance(char32_t code);
    static const AtlasGlyph& Glyph(char32_t code);
};
