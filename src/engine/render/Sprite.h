#pragma once
// A rectangle of a texture with a pivot, a size in the world and a nine-slice border. Held as Shared<Sprite>.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Tracked.h"

class Texture;

struct Sprite {
    // At this density a card's frame is as wide as a card.
    static constexpr float kDefaultPixelsPerUnit = 2800;

    // A whole shipped picture ("Image/UI/Button"), with its border from the asset "SpriteBorders". One sprite per
    // name, so copy it before changing it. A missing or damaged picture ends the game, as Texture::Load says.
    static Shared<Sprite> Load(const std::string& assetName);
    // As Load, for a picture that need not exist.
    static Shared<Sprite> Find(const std::string& assetName);
    // The whole texture; none for none. One that FromFile halved is as large in the world as the whole picture.
    static Shared<Sprite> Create(Shared<Texture> texture, float pixelsPerUnit = kDefaultPixelsPerUnit);

    Vec2 PixelSize() const { return rect.Size(); }
    Vec2 WorldSize() const { return rect.Size() / pixelsPerUnit; }
    Rect Uv() const;

    std::string name;
    Shared<Texture> texture;
    Rect rect; // in pixels
    Vec2 pivot{0.5f};
    float pixelsPerUnit = kDefaultPixelsPerUnit;
    float border = 0; // in pixels, on every side
};
