/*
 * Leads the player through the reward groups. OnEnter fixes the seed and offer size,
 * DisplayCurrentReward draws and shows the current group, and the displayer's callback moves on to
 * the next until none is left. A refresh redraws the same group with a higher count, and the skip
 * button ends only the group on show. SwitchOut then picks the next scene from the config.
 */
#include "game/rooms/reward/SceneCardOption.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/text/WorldText.h"
#include "framework/event/EventMgr.h"
#include "game/rooms/offer/CardOptionDisplayer.h"
#include "game/rooms/widgets/Button3D.h"
#include "game/rooms/widgets/RoomEffects.h"
#include "game/rooms/widgets/TableParts.h"
#include "game/run/GameGloabalState.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneSwitcher.h"
#include "game/services/messages/GameEventMessage.h"
#include "game/services/seeds/RunRandomStreamKeys.h"
#include "game/services/seeds/RunSeedManager.h"

namespace {
constexpr int kBaseOfferCount = 3;
constexpr double kContinueCoolDown = 0.5;
} // namespace

REGISTER_ROOM(SceneType::CardOption, &SceneCardOption::Build);

void SceneCardOption::Build(const Ref<SceneObject>& root) {
    const auto room = root->Add<SceneCardOption>();
    room->Furnish({.mat = "CardReward",
                   .title = "卡牌奖励",
                   .light = Color::Hex(0xbcd2ff),
                   .props = {{"CardPack_Open", {-0.325f, 0.06f}, 0.13f},
                             {"CardPack", {-0.345f, -0.02f}, 0.1f},
                             {"Candles", {0.34f, 0.04f}, 0.15f},
                             {"Papers", {-0.33f, -0.16f}, 0.14f, true, -12}},
                   .view = {.target = {0, 0, 0}, .distance = 0.8f},
                   .matWidth = 0.86f});
    room->displayer_ = CardOptionDisplayer::Build(room->ground, {0, 0, 0.025f});
    room->refreshButton_ = Button3D::Build(room->ground, "Refresh", "换一批", {0, 0, -0.122f}, {0.125f, 0.042f});
    room->refreshButton_->OnClick.Add({room, &SceneCardOption::Refresh});
    room->refreshTipText_ = TableParts::Tag(room->ground, "", {0, 0.002f, -0.164f}, 0.105f);
    room->AddOnwardButton("Skip", "跳过", {room, &SceneCardOption::Continue});
}

Routine SceneCardOption::OnBeginEnter() {
    RoomEffects::PlayMusic("Music/CardReward");
    // The config is saved with the scene, so it has to be set through Init before this runs.
    RogueManager::Instance()->SaveCurrent(SceneType::CardOption, {.cardOptionConfig = sceneConfig_});
    return {};
}

void SceneCardOption::OnEnter() {
    TableRoom::OnEnter();
    draw_ = {.generationSeed = RunSeedManager::NextSeed(RunRandomStreamKeys::CardReward),
             .rewardCount = std::max(1, kBaseOfferCount + GameGloabalState::CardRewardOptionBonus),
             .forceEpicOnly = sceneConfig_.forceEpicOnly};
    DisplayCurrentReward();
}

Routine SceneCardOption::OnBeginExit() {
    // Drops the running offer silently, so that leaving does not trigger HandleRewardCompleted and
    // show another group.
    displayer_->Clear();
    return TableRoom::OnBeginExit();
}

void SceneCardOption::DisplayCurrentReward() {
    // Left empty once the index has passed the last group: with two groups, indices 0 and 1 are
    // shown and 2 exits. A group whose draw is empty also ends the room, even if others would
    // follow.
    currentReward_.clear();
    if (currentRewardIndex_ < GroupCount())
        currentReward_ = draw_.Offer(currentRewardIndex_, currentGroupRefreshCount_);
    if (currentReward_.empty()) return Exit();

    displayer_->Init(currentReward_, {this, &SceneCardOption::HandleRewardCompleted});
    SetHint(fmt::format("{}（{}/{}）", CardOptionDisplayer::Hint(CardRewardDraw::AccessOf(currentRewardIndex_)),
                        currentRewardIndex_ + 1, GroupCount()));
}

void SceneCardOption::HandleRewardCompleted() {
    ++currentRewardIndex_;
    // Only the count starts again for the next group; hasUsedRefresh_ stays set, so there is one
    // refresh for the whole visit.
    currentGroupRefreshCount_ = 0;
    DisplayCurrentReward();
}

bool SceneCardOption::CanRefreshCurrentOption() const {
    // Health must exceed the cost: 5 is refused, 6 leaves 1. A running pick blocks the refresh
    // because its card is already in the deck, and a new offer would allow a second one.
    return sceneConfig_.allowRefresh && !hasUsedRefresh_ && !IsClosed() && !currentReward_.empty() &&
           RunPlayer().data->Health() > RefreshCostHealth && !displayer_->IsSelectionAnimating();
}

void SceneCardOption::Refresh() {
    if (!CanRefreshCurrentOption()) return;
    EventMgr::Trigger(GameEventMessage::OnPlayerHurt{.hurtValue = RefreshCostHealth});
    hasUsedRefresh_ = true;
    ++currentGroupRefreshCount_;
    // Init replaces the running offer without calling its end callback, so the group index does
    // not move.
    DisplayCurrentReward();
}

void SceneCardOption::UpdateRefreshUI() {
    const bool allowed = CanRefreshCurrentOption();
    refreshButton_->SetInteractable(allowed);
    refreshTipText_->SetText(allowed ? fmt::format("理智-{}", RefreshCostHealth) : "");
    refreshTipText_->Object()->SetActive(allowed);
    refreshTipText_->color = allowed ? PaidTipColor : NormalTipColor;
}

void SceneCardOption::Continue() {
    // Ending a group shows the next one at once, so a quick double click would skip both without
    // this pause.
    if (Time::Now() < nextContinueTime_) return;
    nextContinueTime_ = Time::Now() + kContinueCoolDown;
    displayer_->ForceCompleteCurrentOption();
}

void SceneCardOption::SwitchOut() {
    const auto switcher = SceneSwitcher::Instance();
    if (!sceneConfig_.goToChestAfterExit) return switcher->SwitchToNextChainedSceneOr(SceneType::OverWorld);
    // The callback holds its own copy of the config and so does not depend on this room when it
    // runs.
    switcher->Switch(SceneType::Chest, [config = sceneConfig_](const Ref<SceneBase>& room) {
        room.As<IChestRoom>()->Init(config.chestItemCount, config.chestIsBossItem);
    });
}
