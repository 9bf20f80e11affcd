/*
 * Builds the scene's camera with its full-screen effects and passes on requests for shakes and
 * effects. Each effect is a child object whose local height says how far it is withdrawn, so
 * showing or hiding one is a tween of that height. The settings act in two places: they turn down
 * requests to show an effect, and they switch the effect objects on and off when the player
 * changes them.
 */
#include "game/effects/camera/MainCameraMgr.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "game/effects/camera/CustomPostProcessCompat.h"
#include "game/effects/camera/ScreenVolumes.h"
#include "game/services/settings/GameSettings.h"

namespace Game {

namespace {

// An opponent's voice makes the colours slip.
void DressGlitch(SceneObject& effect) { effect.Add<Glitch_Volume>()->intensity.Set(0.0035f); }

// The first boss bleaches the table to a grainy engraving, in one pass.
void DressWhiteOnly(SceneObject& effect) {
    const auto wash = effect.Add<InkWash_Volume>();
    wash->intensity.Set(1);
    wash->shadow = Color::Hex(0x0b0c0e);
    wash->light = Color::Hex(0xffffff);
    wash->stain = Color::Hex(0xdfe3e4, 0.55f);
    wash->stainReach.Set(0.28f);
    wash->grain.Set(0.1f);
}

// The lamp gutters and the marsh closes in.
void DressLose(SceneObject& effect) {
    const auto wash = effect.Add<InkWash_Volume>();
    wash->intensity.Set(1);
    wash->shadow = Color::Hex(0x0a0403);
    wash->light = Color::Hex(0xa8402f);
    wash->stain = Color::Hex(0x050202);
    wash->stainReach.Set(0.8f);
    wash->grain.Set(0.3f);
    wash->snow.flicker.Set(0.2f);
    wash->snow.jitter.Set(0.004f);
}

// A bruise creeps in from the edges and the picture twitches. It can last for many battles, so it leaves the middle
// of the table nearly as it is.
void DressLowSan(SceneObject& effect) {
    const auto wash = effect.Add<InkWash_Volume>();
    wash->intensity.Set(1);
    wash->drain.Set(0.3f);
    wash->shadow = Color::Hex(0x140a1e);
    wash->light = Color::Hex(0xdde8c4);
    wash->stain = Color::Hex(0x3a1c4c, 0.85f);
    wash->stainReach.Set(0.42f);
    const auto spasm = effect.Add<ScreenSpasm_Volume>();
    spasm->intensity.Set(0.6f);
    spasm->interval.Set(3);
}

} // namespace

Ref<MainCameraMgr> MainCameraMgr::Build() {
    return Scene::Build([] {
        const auto object = SceneObject::Create("MainCamera");
        const auto manager = object->Add<MainCameraMgr>();
        manager->impulseSource = object->Add<Camera>();
        const auto addEffect = [&](PostProcessType type, void (*dress)(SceneObject&)) {
            // Starts fully withdrawn, at a height of 1, so it stays out of sight until it is asked
            // for.
            const auto effect = object->CreateChild(EnumName(type), kUp * kWithdrawn);
            dress(*effect);
            manager->PostProcessMap[type] = effect;
        };
        // Passes run in this order.
        addEffect(PostProcessType::Glitch, DressGlitch);
        addEffect(PostProcessType::LowSan, DressLowSan);
        addEffect(PostProcessType::WhiteOnly, DressWhiteOnly);
        addEffect(PostProcessType::Lose, DressLose);
        return manager;
    });
}

void MainCameraMgr::GenerateImpulse(float strength) {
    // Shakes are not subject to the settings for effects.
    if (impulseSource) impulseSource->AddImpulse(strength);
}

void MainCameraMgr::PostProcess(PostProcessType type, float distance, float duration) {
    // Anything short of full withdrawal needs both the setting and a fit device. A distance of 1
    // passes even with the setting off, so an effect that was already up can still be taken down.
    if (distance < kWithdrawn && !(GameSettings::UsePostProcess && CustomPostProcessCompat::IsEnabled())) return;
    // The boss setting bars just the full bleach, at distance 0; a partial one such as 0.5 gets
    // past this line.
    if (type == PostProcessType::WhiteOnly && distance <= kApplied && !GameSettings::BossScreenEffectEnabled) return;
    TweenLocalMove(PostProcessMap.GetOr(type), Axis::Y, distance, duration);
}

void MainCameraMgr::SetPostProcessObjectsActive(bool isActive) {
    for (const auto& [type, effect] : PostProcessMap) {
        // Switching an object on or off leaves its height alone, so an effect comes back as far
        // applied as it was.
        if (effect) effect->SetActive(isActive);
    }
}

void MainCameraMgr::OnEnable() {
    GameSettings::OnChanged(GameSettings::kPostProcessKey).Add({this, &MainCameraMgr::OnPostProcessChanged});
    // Applies the present setting at once, as changes made while this was disabled were not heard.
    SetPostProcessObjectsActive(GameSettings::UsePostProcess);
}

// Pairs with OnEnable; without it, enabling again would add a second listener.
void MainCameraMgr::OnDisable() { GameSettings::OnChanged(GameSettings::kPostProcessKey).RemoveOwnedBy(this); }

// The stored value is reversed: 0 switches the effects on and any other number switches them off.
void MainCameraMgr::OnPostProcessChanged(int value) { SetPostProcessObjectsActive(value == 0); }

} // namespace Game

void ShakeCamera(float strength) {
    if (const auto manager = MainCameraMgr::Instance()) manager->GenerateImpulse(strength);
}

void PlayScreenEffect(PostProcessType type, float distance, float duration) {
    if (const auto manager = MainCameraMgr::Instance()) manager->PostProcess(type, distance, duration);
}
