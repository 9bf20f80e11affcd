#pragma once
// The one door to the camera's shake and its four full-screen effects. The effect objects are its children.

#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "game/services/BaseMonoManager.h"

class Camera;

namespace Game {

NAMED_ENUM(PostProcessType, Glitch, WhiteOnly, Lose, LowSan);

class MainCameraMgr final : public BaseMonoManager<MainCameraMgr> {
public:
    // The distances at which an effect is fully shown and fully withdrawn.
    static constexpr float kApplied = 0;
    static constexpr float kWithdrawn = 1;

    // The scene's camera, with this manager and the effects.
    static Ref<MainCameraMgr> Build();

    void GenerateImpulse(float strength);
    // The settings can keep an effect from showing, but never from being withdrawn.
    void PostProcess(PostProcessType type, float distance, float duration);
    void SetPostProcessObjectsActive(bool isActive);

    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> impulseSource;
    OrderedMap<PostProcessType, Ref<SceneObject>> PostProcessMap;

private:
    void OnPostProcessChanged(int value);
};

} // namespace Game

using Game::MainCameraMgr;
using Game::PostProcessType;

// Both do nothing in a scene without the manager.
void ShakeCamera(float strength);
void PlayScreenEffect(PostProcessType type, float distance, float duration);
