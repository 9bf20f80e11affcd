/*
 * Builds the loss screen hidden and plays it when the game is lost. The component sits on the root
 * and the screen on a child canvas, so the listener stays registered while the screen is inactive.
 * OnGameLose starts effect, sound and fades together and then waits; nothing in this class hides
 * the screen again.
 */
#include "game/effects/DeathPanel.h"

#include "engine/scene/Scene.h"
#include "engine/ui/ModalBlocker.h"
#include "engine/ui/UiTweens.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/effects/camera/MainCameraMgr.h"
#include "game/effects/widgets/Kit.h"
#include "game/services/messages/EventDefine_Game.h"
#include "game/services/sound/Audio3DManager.h"

namespace {
constexpr float kEffectSeconds = 1;
constexpr float kShownSeconds = 4;
constexpr float kVolume = 0.7f;
} // namespace

Ref<DeathPanel> DeathPanel::Build() {
    const auto root = SceneObject::Create("DeathPanel");
    const auto panel = root->Add<DeathPanel>();
    panel->main_ = Canvas::Create("LossScreen", CanvasOrder::kLoss, root)->Object();
    panel->main_->SetActive(false);
    panel->main_->Add<ModalBlocker>();
    panel->picture_ = Kit::Cover(panel->main_, "Image/Screens/Loss");
    const auto words = Kit::Group(panel->main_, "Words");
    panel->words_ = words->Object()->Add<CanvasGroup>();
    Kit::Caption(words, "理智耗尽", At({0, 120}, {500, 60}), 42);
    Kit::Caption(words, "灯灭了，沼泽漫过了你的书桌。", At({0, 72}, {500, 26}), FontSize::kHeading);
    return panel;
}

void DeathPanel::OnEnable() {
    EventMgrCoroutine::AddListener<EventDefine_Game::OnGameLose>({this, &DeathPanel::OnGameLose});
}

void DeathPanel::OnDisable() {
    EventMgrCoroutine::RemoveListener<EventDefine_Game::OnGameLose>({this, &DeathPanel::OnGameLose});
}

Routine DeathPanel::OnGameLose() {
    PlayScreenEffect(PostProcessType::Lose, MainCameraMgr::kApplied, kEffectSeconds);
    if (const auto audio = Audio3DManager::Instance()) audio->PlayAtPosition("lose", Vec3(0), kVolume);
    main_->SetActive(true);

    // The words come first, over the dying table; then the picture covers it.
    picture_->color.a = 0;
    // Both parts must be transparent before the fades start, above all the picture, whose tween
    // idles for 1.3 s first.
    words_->alpha = 0;
    TweenFade(words_, 1, kEffectSeconds);
    TweenFade(picture_, 1, kEffectSeconds).SetDelay(kEffectSeconds * 1.3f);
    // The words are full at 1 s and the picture at 2.3 s, which leaves 1.7 s to look at it before
    // the routine ends.
    co_await Seconds(kShownSeconds);
}
