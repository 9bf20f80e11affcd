/*
 * Listens for the hurt message while enabled, takes the capped loss off the run's health and plays
 * a flash. Build makes the canvas, the backdrop and the animator state that the handler later
 * plays by name.
 */
#include "game/battle/PlayerHurtReceiver.h"

#include "engine/tween/Animator.h"
#include "engine/ui/UiTweens.h"
#include "framework/event/EventMgr.h"
#include "game/effects/widgets/Kit.h"
#include "game/run/GameGloabalState.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"

namespace {

constexpr const char* kFlashState = "HurtFlash";
constexpr float kFlashAlpha = 0.35f;
constexpr float kFlashSeconds = 0.5f;

} // namespace

Ref<PlayerHurtReceiver> PlayerHurtReceiver::Build() {
    const auto root = Canvas::Create("PlayerHurt", CanvasOrder::kEffects)->Object();
    const auto flash = Kit::Backdrop(root, Palette::kBlood.WithAlpha(0));
    // The backdrop must not catch the clicks meant for what lies below it.
    flash->raycastTarget = false;
    flash->SetEnabled(false);

    const auto receiver = root->Add<PlayerHurtReceiver>();
    receiver->animator_ = root->Add<Animator>();
    receiver->animator_->AddState(kFlashState, [flash] {
        flash->SetEnabled(true);
        // Set anew on each play, since the fade before it ended at 0.
        flash->color.a = kFlashAlpha;
        return TweenFade(flash, 0, kFlashSeconds).OnComplete([flash] { flash->SetEnabled(false); });
    });
    return receiver;
}

void PlayerHurtReceiver::OnEnable() {
    EventMgr::AddListener<GameEventMessage::OnPlayerHurt>({this, &PlayerHurtReceiver::OnPlayerHurt});
}

void PlayerHurtReceiver::OnDisable() {
    EventMgr::RemoveListener<GameEventMessage::OnPlayerHurt>({this, &PlayerHurtReceiver::OnPlayerHurt});
}

void PlayerHurtReceiver::OnPlayerHurt(Shared<GameEventMessage::OnPlayerHurt> message) {
    const int cap = GameGloabalState::PlayerSingleHitDamageCap;
    // A cap of 0 or less means no cap: a hurt of 5 costs 3 under a cap of 3, and 5 under a cap of
    // 0.
    const int loss = cap > 0 ? std::min(cap, message->hurtValue) : message->hurtValue;
    // Without this a negative hurt would heal.
    if (loss <= 0) return;
    PlayerData& data = *RogueManager::Instance()->player->data;
    data.SetHealth(data.Health() - loss);
    animator_->Play(kFlashState);
}
