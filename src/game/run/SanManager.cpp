/*
 * Health reaches the mode by two paths, one reading at start and then the change messages, and
 * both go through Trigger. It calls SetMode the first time and after that only when health crosses
 * the threshold.
 */
#include "game/run/SanManager.h"

#include "engine/scene/Scene.h"
#include "framework/event/EventMgr.h"
#include "game/cards/view/ICardView.h"
#include "game/effects/camera/MainCameraMgr.h"
#include "game/run/RogueManager.h"
#include "game/services/sound/MusicManager.h"

namespace {

constexpr float kScreenEffectSeconds = 0.4f;

} // namespace

void SanManager::OnEnable() {
    EventMgr::AddListener<GameEventMessage::OnPlayerSanChange>({this, &SanManager::OnPlayerHurt});
}

void SanManager::OnDisable() {
    EventMgr::RemoveListener<GameEventMessage::OnPlayerSanChange>({this, &SanManager::OnPlayerHurt});
}

void SanManager::Start() {
    if (const auto run = RogueManager::Instance(); run && run->player->data) Trigger(run->player->data->Health());
}

void SanManager::Trigger(int hp) {
    const bool low = hp <= lowSanThreshold;
    // The first call goes through even when the mode already matches, so that the look is applied
    // once. With a threshold of 5, health 5 turns the mode on, 3 then changes nothing, and 6 turns
    // it off.
    if (std::exchange(hasInitializedSanModeState, true) && low == IsInLowSanMode) return;
    SetMode(low);
}

void SanManager::SetMode(bool low) {
    // Set first, so that code run by the steps below already reads the new mode.
    IsInLowSanMode = low;
    PlayScreenEffect(PostProcessType::LowSan, low ? MainCameraMgr::kApplied : MainCameraMgr::kWithdrawn,
                     kScreenEffectSeconds);
    if (const auto music = MusicManager::Instance()) {
        music->SetPitch(low ? lowSanMusicPitch : normalMusicPitch, musicPitchTransitionDuration);
    }
    for (const auto& face : Scene::FindComponents<ICardView>()) face->RefreshDisplayArt();
    if (const auto environment = Environment::Current()) environment->skybox = low ? SkyBox_LowSan : SkyBox_HighSan;
    EventMgr::Trigger(GameEventMessage::OnLowSanModeChange{.isLowSanMode = low});
}
