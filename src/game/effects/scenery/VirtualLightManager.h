#pragma once
// Glides one real light of the scene, and the ambient light with it, to the marker that started last. It owns neither.

#include "engine/scene/Component.h"

class Light;

namespace VirtualLight {

class VirtualDirectLight;

class VirtualLightManager final : public Component {
public:
    static void CompeteCurrent(const Ref<VirtualDirectLight>& marker) { Replace(marker); }
    // Nothing happens without a marker, its light or a real light.
    static void Replace(const Ref<VirtualDirectLight>& marker);

    void Awake() override { instance = this; }

    static inline Ref<VirtualDirectLight> CurrentLight;
    static inline float TransitionTime = 1;

    Ref<Light> BrainLight;
    // The ambient intensity is the marker's times the multiplier, within these limits.
    float ambientIntensityMultiplier = 1;
    float ambientIntensityMin = 0;
    float ambientIntensityMax = 8;

private:
    void GlideTo(const Light& goal) const;

    static inline Ref<VirtualLightManager> instance;
};

} // namespace VirtualLight
