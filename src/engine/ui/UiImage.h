#pragma once
// A sprite on a canvas, filling its object's rectangle. Without a sprite it is a plain rectangle of its colour.

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

// Which part of an image shows while its fill amount is below 1. Radial sweeps clockwise from the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Radial };

class UiImage : public Graphic {
public:
    // Shipped pictures have about two pixels to a canvas unit.
    static constexpr float kUnitsPerPixel = 0.5f;

    // A sprite that has a border starts out sliced.
    explicit UiImage(Shared<Sprite> picture = nullptr, Color pictureColor = Colors::kWhite);

    Shared<Sprite> sprite;
    bool sliced = false;
    // The width of one pixel of a sliced border.
    float borderScale = kUnitsPerPixel;
    // Fits the sprite inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    // With preserveAspect: covers the whole rectangle instead, cutting off the sprite's overhang evenly on both
    // sides, as a picture that fills a window of any shape must.
    bool cover = false;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::FromLeft;
    // This image's own: emission, sheen or a custom shader.
    Material material;

    void Paint(DrawList& list, Color shade) override;

private:
    Rect DrawnRect() const;
    // The part of the sprite that is shown.
    Rect ShownUv() const;
};
