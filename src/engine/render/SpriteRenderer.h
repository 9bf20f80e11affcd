#pragma once
// Shows a sprite in its object's XY plane, read from the -z side. Turn the object by Euler(90, 0, 0) to lay it on a
// table. A sprite lying exactly on an opaque face is drawn over it.

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(Shared<Sprite> picture = nullptr, Vec2 worldSize = Vec2(0), int order = 0);

    // `size`, with a zero side taken from the sprite's proportions; the sprite's own size when both are zero.
    Vec2 DrawnSize() const;
    void Draw(DrawList& list) override;

    Shared<Sprite> sprite;
    Vec2 size;
    Color color = Colors::kWhite;
    bool flipX = false;
    bool sliced = false;
    // Always faces the camera.
    bool billboard = false;
    // Not drawn from behind.
    bool oneSided = false;
};
