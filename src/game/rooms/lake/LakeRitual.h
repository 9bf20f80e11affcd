#pragma once
// The lake's pool and its one animation: a card drifts in, sinks, and comes up under its new mark. It is all show.

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

class LakeRitual final : public Component {
public:
    static constexpr Color kWater = Color::Hex(0x9fe6ea);
    // When the card comes up again, counted from Play.
    static constexpr float kSurfaceTime = 7;

    static Ref<LakeRitual> Build(const Ref<SceneObject>& parent, Vec3 position);

    // Takes the card over. `icon` is the mark's picture, or empty.
    void Play(const Ref<SceneObject>& card, const std::string& icon);

private:
    void Ripple();
    void Splash();

    Ref<SceneObject> pool_;
};
