#pragma once
// A marker for the scene's real light. The light on its object never shines: when it starts, the real one glides to it.

#include "engine/core/Math.h"
#include "engine/render/Light.h"

namespace VirtualLight {

class VirtualDirectLight final : public Component {
public:
    // On a new child of `parent`. An intensity of 0 puts the real light out.
    static Ref<VirtualDirectLight> Place(const Ref<SceneObject>& parent, float intensity, Color color = Colors::kWhite,
                                         Vec3 position = kUp);

    void Awake() override;
    void Start() override;

    Ref<::Light> Light;
};

} // namespace VirtualLight
