#pragma once
// The ambient light and the sky of the scene it is in. Without one, surfaces show as painted on a dark ground.

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

// What lies behind everything: a picture that covers the screen, or without one a gradient by the height of the gaze.
struct Skybox {
    Color zenith = Color::Hex(0x07090b);
    Color horizon = Color::Hex(0x141a1c);
    Color ground = Color::Hex(0x080605);
    Shared<Sprite> picture;
    // Multiplies the ambient light.
    Color ambientTint = Colors::kWhite;
};

class Environment final : public Component {
public:
    // The one enabled last, or none.
    static Ref<Environment> Current();

    Color Ambient() const { return ambientColor * skybox.ambientTint * ambientIntensity; }
    void OnEnable() override;

    Skybox skybox;
    Color ambientColor{0.24f, 0.25f, 0.3f};
    float ambientIntensity = 1;
};
