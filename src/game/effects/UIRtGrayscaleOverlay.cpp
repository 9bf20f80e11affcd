/*
 * Switches a grey pass over the interface on and off through one instance, made at the first
 * request and kept across scenes. A request is granted only if the boss effect setting allows it
 * and the shader is among the assets.
 */
#include "game/effects/UIRtGrayscaleOverlay.h"

#include "engine/assets/AssetIndex.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenPass.h"
#include "engine/scene/SceneObject.h"
#include "game/effects/Shaders.h"
#include "game/services/settings/GameSettings.h"

namespace Game::UI {
namespace {

constexpr const char* kShader = Shaders::kGrayscale;

} // namespace

void UIRtGrayscaleOverlay::SetEnabled(bool enabled) {
    EnsureInstance();
    // The setting is read at each call, so a change to it shows at the next one.
    instance->InternalSetEnabled(enabled && GameSettings::BossScreenEffectEnabled);
}

void UIRtGrayscaleOverlay::ResetState() {
    // Does not create the instance: without one there is nothing to turn off.
    if (instance) instance->InternalSetEnabled(false);
}

void UIRtGrayscaleOverlay::EnsureInstance() {
    if (instance) return;
    const auto object = SceneObject::Create("UIRtGrayscaleOverlay");
    object->KeepAcrossScenes();
    instance = object->Add<UIRtGrayscaleOverlay>();
    instance->pass_ = object->Add<ScreenPass>(kShader, ScreenPass::Stage::Interface);
}

void UIRtGrayscaleOverlay::InternalSetEnabled(bool enabled) {
    if (enabled && !HasShader()) Log::Warning("[UIRtGrayscaleOverlay] Missing shader Hidden/UIRtGrayscale.");
    pass_->SetEnabled(enabled && HasShader());
}

bool UIRtGrayscaleOverlay::HasShader() const { return AssetIndex::Exists(pass_->material.shader, AssetKind::Text); }

} // namespace Game::UI
