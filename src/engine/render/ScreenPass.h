#pragma once
// Redraws the picture through its material's shader while it is enabled. Disable it when it has nothing to do: with no
// pass enabled the frame goes straight to the screen. Passes of one stage run in scene order.
// The picture that the shader samples is the size of the target it draws into, texel for pixel.

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class ScreenPass final : public Component {
public:
    // What the shader sees: the world alone, the overlays alone on a clear ground, or the finished frame.
    enum class Stage { World, Interface, Final };

    explicit ScreenPass(std::string shader, Stage passStage = Stage::World) : stage(passStage) {
        material.shader = std::move(shader);
    }

    Material material;
    Stage stage;
};
