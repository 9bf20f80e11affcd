/*
 * Runs the battle room from entry to exit. Init keeps the config only if it can be used, and
 * OnEnter branches on that: it starts either the set-up or the way back to the map. The handle of
 * that routine is kept because the room can be left before it ends, and StopPlay stops it before
 * anything else is taken down.
 */
#include "game/battle/SceneBattle.h"

#include <ranges>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/event/EventMgr.h"
#include "framework/registry/ComponentClass.h"
#include "game/battle/BattleManager.h"
#include "game/battle/DeckManager.h"
#include "game/battle/GridManager.h"
#include "game/battle/IBattleOpponent.h"
#include "game/battle/states/StateDisplay.h"
#include "game/battle/states/StateDoNothing.h"
#include "game/battle/view/BattleUImanager.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneSwitcher.h"
#include "game/services/definitions/BattleConfig.h"
#include "game/services/messages/EventDefine_Game.h"
#include "game/services/settings/GameGlobalConfigSet.h"

void SceneBattle::Init(Shared<const BattleConfig> config) {
    // A config without an environment counts as none and is refused before anything is saved.
    if (!config || !config->EnvironmentSO) return;
    config_ = std::move(config);
    RogueManager::Instance()->SaveCurrent(SceneType::Battle, {.battleConfig = config_});
    opponent_ = Scene::FindComponent<IBattleOpponent>();
    battleManager->InitEnvironment(config_);
    TryGetChildAnimationAnimator();
}

Routine SceneBattle::OnBeginEnter() {
    if (config_) battleManager->UIFadeInOrOut(true);
    co_return;
}

void SceneBattle::OnEnter() { setUp_ = StartRoutine(config_ ? InitSeq() : ReturnToMap()); }

Routine SceneBattle::ReturnToMap() {
    Log::Error("Battle config not found");
    // The switch that brought the player here may still be running, so the next one waits for its
    // end.
    co_await Until([] { return !SceneSwitcher::Instance()->IsSwitching(); });
    SceneSwitcher::Instance()->Switch(SceneType::OverWorld);
}

Routine SceneBattle::InitSeq() {
    ChildObjectEnterAnimation();
    co_await battleManager->InitAsync();
    // Goes out when the manager is ready but no card is drawn yet, so listeners can act before the
    // opening hand exists.
    EventMgr::Trigger<EventDefine_Game::BeforeDrawInitialCard>();
    battleManager->DeckMgr->DrawInitialCard();
    // The extra scripts join after the first draw and so do not hear BeforeDrawInitialCard.
    AddAddtionalScript();
    if (opponent_) co_await opponent_->Appear(config_->OpoonentType);
    if (config_->OpoonentType == NPCType::None) battleManager->GetFSM().SwitchState<StateDisplay>(true);
    battleManager->AnnounceBattle();
}

Routine SceneBattle::OnBeginExit() {
    // Ahead of the first wait, so that set-up and play have ended before the opponent's exit takes
    // up frames.
    StopPlay();
    if (opponent_) co_await opponent_->Hide();
    ChildObjectExitAnimation();
    battleManager->UIFadeInOrOut(false);
    Object()->GetInChildren<GridManager>()->CleanAllCards();
    GameGlobalConfigSet::ClearStaticValue();
    co_await NextFrame();
}

// The cards on the board are not the room's children, so one that a late effect has summoned would outlive it.
void SceneBattle::OnExit() { Object()->GetInChildren<GridManager>()->CleanAllCards(); }

void SceneBattle::StopPlay() {
    setUp_.Stop();
    RemoveAddtionalScript();
    // First, so that a card that is picked or dragged goes back before the hand is put away.
    if (battleManager->GetFSM().IsInitialized()) battleManager->GetFSM().SwitchState<StateDoNothing>(true);
    battleManager->SetEnabled(false);
    battleManager->DeckMgr->handManager->Object()->SetActive(false);
}

void SceneBattle::AddAddtionalScript() {
    // An unknown name costs a warning and the battle goes on without it. A name listed twice is
    // added once, so A, an empty name and A again yield one component.
    for (const std::string& name : config_->AdditionalBattleSceneScriptList) {
        if (name.empty()) continue;
        const ComponentClass* script = ComponentClass::Find(name);
        if (!script) {
            Log::Warning("[SceneBattle] Failed to resolve AdditionalBattleSceneScriptList type: {}", name);
        } else if (!additionalScripts_.Contains(name)) {
            additionalScripts_[name] = script->AddTo(Object());
        }
    }
}

void SceneBattle::RemoveAddtionalScript() {
    // The map is emptied first, so a second call finds nothing to destroy. The scripts go in
    // reverse, and one that is already gone is passed over.
    const auto scripts = std::exchange(additionalScripts_, {});
    for (const auto& [name, script] : std::views::reverse(scripts)) {
        if (script) script->DestroyComponent();
    }
}
