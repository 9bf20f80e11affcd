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
    // Blank until it has been drawn into the atlas.
    static const AtlasGlyph& Glyph(char32_t code);
    // Until EndRation, glyphs are drawn into the atlas for only so long, and the rest are blank until a later frame.
    // Measuring never waits for them, so a text lays out as it will look. Frames that must be whole never ration.
    static void RationGlyphs();
    static void EndRation();
};
