/*
 * Builds a marker from a light and this component, keeps that light dark, and on start switches
 * the whole object off and offers itself to the manager.
 */
#include "game/effects/scenery/VirtualDirectLight.h"

#include "engine/scene/SceneObject.h"
#include "game/effects/scenery/VirtualLightManager.h"

namespace VirtualLight {

Ref<VirtualDirectLight> VirtualDirectLight::Place(const Ref<SceneObject>& parent, float intensity, Color color,
                                                  Vec3 position) {
    const auto object = parent->CreateChild("LightMarker", position);
    const auto light = object->Add<::Light>();
    light->color = color;
    light->intensity = intensity;
    // Added after the light, so that Awake finds one to keep and switch off.
    return object->Add<VirtualDirectLight>();
}

void VirtualDirectLight::Awake() {
    Light = Object()->Get<::Light>();
    // A frame may be drawn before Start.
    if (Light) Light->SetEnabled(false);
}

void VirtualDirectLight::Start() {
    Object()->SetActive(false);
    VirtualLightManager::CompeteCurrent(this);
}

} // namespace VirtualLight
