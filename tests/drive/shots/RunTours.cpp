/*
 * Drives two tours through a run: one collects every relic and shows them in battle, with and
 * without a full hand, and the other goes from a change of rooms through a battle at low health to
 * the winning screens.
 */
#include "drive/shots/Shots.h"
#include "game/battle/BattleManager.h"
#include "game/battle/HandManager.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneSwitcher.h"

namespace {

constexpr int kHandLimit = 10;

void VisitRelics(GameSession& game, const Snap& snap) {
    game.StartRun();
    for (const ItemType relic : EnumValues<ItemType>()) {
        game.Step();
        RogueManager::Instance()->StartRoutine(RogueManager::Instance()->player->AddItemCoroutine(relic, false));
    }
    game.EnterBattle(RogueManager::Instance()->GetNextBattleConfig(BattleType::Normal)->name);
    game.Hover(GameSession::PointOf("OwnedRelic_Death3000"));
    game.Wait(1);
    snap("all");
    // A full hand in rows beside the board, which folds the columns that would cover it.
    const int held = HandManager::Instance()->GetCurrentCardCount();
    // Tops the hand up to ten: with 4 held, six cards join, and with ten or more none do.
    for (int card = held; card < kHandLimit; ++card) BattleManager::Instance()->JoinCardInHand(CardType::Podslinger);
    game.Hover(GameSession::PointOf("Cell_2_2"));
    game.Scroll(1);
    game.Wait(1);
    snap("all_top_view");
}

void VisitEndings(GameSession& game, const Snap& snap) {
    game.EnterRoom(SceneType::Store);
    // Switched directly, with a fixed wait, so that the picture falls 1.6 seconds into the change
    // of rooms.
    SceneSwitcher::Instance()->Switch(SceneType::Lake);
    game.Wait(1.6f);
    snap("table_turning");

    game.EnterBattle(RogueManager::Instance()->GetNextBattleConfig(BattleType::Normal)->name);
    RogueManager::Instance()->player->data->SetHealth(4);
    game.Wait(2);
    snap("low_sanity");

    RogueManager::Instance()->WinGame();
    game.Wait(2);
    snap("won");
    game.Click("ClosingDone");
    game.Wait(0.5f);
    snap("cover");
}

REGISTER_TOUR("relics", VisitRelics);
REGISTER_TOUR("run", VisitEndings);

} // namespace
