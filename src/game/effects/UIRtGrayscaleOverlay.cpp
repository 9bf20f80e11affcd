#include "game/effects/UIRtGrayscaleOverlay.h"

#include "engine/render/ScreenPass.h"
#include "engine/scene/SceneObject.h"
#include "game/services/settings/GameSettings.h"

namespace Game::UI {

void UIRtGrayscaleOverlay::SetEnabled(bool enabled) {
    EnsureInstance();
    instance->pass_->SetEnabled(enabled && GameSettings::BossScreenEffectEnabled);
}

void UIRtGrayscaleOverlay::ResetState() {
    if (instance) SetEnabled(false);
}

void UIRtGrayscaleOverlay::EnsureInstance() {
    if (instance) return;
    const auto object = SceneObject::Create("UIRtGrayscaleOverlay");
    object->KeepAcrossScenes();
    instance = object->Add<UIRtGrayscaleOverlay>();
    instance->pass_ = object->Add<ScreenPass>("Shader/Hidden/UIRtGrayscale", ScreenPass::Stage::Interface);
}

} // namespace Game::UI
