/*
 * Carries out the console lines for rooms, battles, events and the player. The registrations at
 * the end tie the typed words to functions, which mostly fetch their target through Run or Battle.
 * Those throw outside a run or a battle, so the rest of the command is skipped. Room changes go
 * through SwitchTo, which can hand the new room a preparation step.
 */
#include "game/debug/commands/BattleCmds.h"

#include "engine/assets/Definitions.h"
#include "framework/console/CommandParameterHintRegistry.h"
#include "game/battle/DeckManager.h"
#include "game/debug/commands/CommandContext.h"
#include "game/events/GameEventMgr.h"
#include "game/run/RoomInterfaces.h"
#include "game/run/SceneSwitcher.h"

namespace BattleCmds {
namespace {

using CommandContext::Battle;
using CommandContext::CloseConsole;
using CommandContext::Run;

// Each draw takes its time, and no deck is this large.
constexpr int kMostDraws = 100;

void SwitchTo(SceneType room, SceneSwitcher::Preparation prepare) {
    const auto switcher = SceneSwitcher::Instance();
    if (!switcher) throw std::runtime_error("could not find scene switcher");
    switcher->Switch(room, std::move(prepare));
}

// A battle room needs its battle, which only fight names.
void SwitchScene(SceneType sceneType) {
    if (sceneType == SceneType::Battle) throw std::runtime_error("a battle needs its name: fight <name>");
    SwitchTo(sceneType, nullptr);
}

void Win() {
    // Fetched before the console closes, so a failure outside a battle leaves it open to show the
    // message.
    const auto battle = Battle();
    CloseConsole();
    battle->WinTheGame();
}

void Lose() {
    Run()->LoseGame();
    CloseConsole();
}

void JoinCard(CardType type) { Battle()->JoinCardInHand(type); }

void DrawCard(int count) {
    const auto battle = Battle();
    if (!battle->DeckMgr) return Log::Error("deck manager is null");
    // Counts are held between 1 and 100: 0 and -5 draw one card, 500 draws a hundred.
    for (int left = std::clamp(count, 1, kMostDraws); left > 0; --left) battle->DeckMgr->DrawSingleCard();
}

void Fight(FightTestName name) {
    // The name is the last part of the path. The court folder is tried first and the beach second,
    // so court_weak_1 is sought as BattleConfig/Court/Battle/court_weak_1. If neither has it, the
    // room stays and the console remains open.
    auto config = Definitions::Load<BattleConfig>("BattleConfig/Court/Battle/" + EnumName(name));
    if (!config) config = Definitions::Load<BattleConfig>("BattleConfig/Beach/" + EnumName(name));
    if (!config) return Log::Info("cant find battle config");
    // The config is captured by value, as the callback may run after Fight has returned.
    SwitchTo(SceneType::Battle, [config](Ref<SceneBase> room) { room.As<IBattleRoom>()->Init(config); });
    CloseConsole();
}

void EventTest() {
    Run()->DisplayNextEvents();
    CloseConsole();
}

void AddItem(ItemType type) {
    Run()->player->AddItem(type);
    CloseConsole();
}

void PlayerHpDown(int value) {
    PlayerData& player = *Run()->player->data;
    // A negative value heals. It is held at minus the maximum, which keeps a huge one from
    // overflowing the subtraction: with 20 of 50 health, 5 passes 15 to SetHealth and -1000 passes
    // 70.
    player.SetHealth(player.Health() - std::max(value, -player.MaxHealth()));
}

} // namespace

void OpenEventById(const std::string& eventId) {
    if (Trim(eventId).empty()) throw std::runtime_error("event id is empty");
    const auto events = GameEventMgr::Instance();
    if (!events) throw std::runtime_error("game event manager is null");
    // The console closes only if the event was shown, so after an unsuccessful id another can be
    // typed.
    if (events->DebugDisplayEventById(eventId, 0)) CloseConsole();
}

void RegisterEventConsoleHints() {
    // The string names the command's function and 0 its first parameter. The function itself is
    // passed, not its result, so no ids are fetched by this line.
    Quillon::SimpleConsole::CommandParameterHintRegistry::Register("BattleCmds::OpenEventById", 0,
                                                                   GameEventMgr::GetAllLuaEventIds);
}

} // namespace BattleCmds

REGISTER_COMMAND("act", BattleCmds::SwitchScene, {"sceneType"});
REGISTER_COMMAND("win", BattleCmds::Win);
REGISTER_COMMAND("lose", BattleCmds::Lose);
REGISTER_COMMAND("hand", BattleCmds::JoinCard, {"type"});
REGISTER_COMMAND("draw", BattleCmds::DrawCard, {"count", "1"});
REGISTER_COMMAND("fight", BattleCmds::Fight, {"name"});
REGISTER_COMMAND("events random", BattleCmds::EventTest);
REGISTER_COMMAND("events open", BattleCmds::OpenEventById, {"eventId"});
REGISTER_COMMAND("item", BattleCmds::AddItem, {"type"});
REGISTER_COMMAND("player healthdown", BattleCmds::PlayerHpDown, {"value"});
