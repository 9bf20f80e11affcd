#pragma once
// Takes the canvas on its object off the window and draws it into a texture every frame, for a screen that stands in
// the world. It owns the texture. The pointer reaches that canvas only through ElementsAt.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Canvas;
class Texture;

class CanvasTexture final : public Component {
public:
    explicit CanvasTexture(Vec2Int size);

    const Shared<Texture>& Picture() const { return texture_; }
    // The topmost first. `uv` runs from 0 to 1 across the texture.
    std::vector<Ref<SceneObject>> ElementsAt(Vec2 uv) const;

    void OnAttached() override;
    void LateUpdate() override;

private:
    Shared<Texture> texture_;
    // Disabled but for the moments in which it is drawn or searched here.
    Ref<Canvas> canvas_;
};
