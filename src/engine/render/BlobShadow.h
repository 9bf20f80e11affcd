#pragma once
// A soft shadow of a rounded rectangle in its object's XY plane (a card), or of a round footprint (a prop), on level
// ground. It slides away from the lamp, spreads and pales as the object rises.

#include "engine/render/Renderer.h"

class BlobShadow final : public Renderer {
public:
    enum class Shape { Card, Round };

    explicit BlobShadow(Vec2 casterSize, Shape casterShape = Shape::Card);

    void Draw(DrawList& list) override;

    Vec2 size;
    Shape shape;
    float groundHeight = 0; // world y
    float opacity = 0.55f;
    float softness = 0.008f;
    // No shadow is left at this height above the ground.
    float fadeHeight = 0.4f;
};
