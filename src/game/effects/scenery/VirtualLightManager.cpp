/*
 * Takes a marker's light as the goal and tweens the real light's position, rotation, colour and
 * intensity to it, and the ambient intensity along with them, all over TransitionTime.
 */
#include "game/effects/scenery/VirtualLightManager.h"

#include "engine/render/Environment.h"
#include "engine/render/RenderTweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/effects/scenery/VirtualDirectLight.h"

namespace VirtualLight {

void VirtualLightManager::Replace(const Ref<VirtualDirectLight>& marker) {
    if (!marker || !marker->Light || !instance || !instance->BrainLight) return;
    // Set only after the checks, so a refused marker leaves the previous one current.
    CurrentLight = marker;
    instance->GlideTo(*marker->Light);
}

void VirtualLightManager::GlideTo(const Light& goal) const {
    TweenMove(BrainLight->Object(), goal.Object()->Position(), TransitionTime);
    TweenRotate(BrainLight->Object(), goal.Object()->Rotation(), TransitionTime);
    TweenColor(BrainLight, goal.color, TransitionTime);
    TweenIntensity(BrainLight, goal.intensity, TransitionTime);

    const auto environment = Environment::Current();
    if (!environment) return;
    // With the default multiplier and limits, an intensity of 3 gives an ambient 3, and 10 is held
    // to 8.
    Tween::To(
        environment, "ambientIntensity", [environment] { return environment->ambientIntensity; },
        [environment](float intensity) { environment->ambientIntensity = intensity; },
        std::clamp(goal.intensity * ambientIntensityMultiplier, ambientIntensityMin, ambientIntensityMax),
        TransitionTime);
}

} // namespace VirtualLight
