/*
 * Has every kind of opponent say its opening line, one battle for each kind, and then has the last
 * of them speak over the board to a player at health 1.
 */
#include <set>

#include "drive/shots/Shots.h"
#include "engine/assets/Definitions.h"
#include "game/dialog/DialogUI.h"
#include "game/dialog/OpponentAI.h"
#include "game/run/RogueManager.h"
#include "game/run/RoomInterfaces.h"
#include "game/run/SceneSwitcher.h"

namespace {

void AwaitLine(GameSession& game) {
    const auto box = DialogUI::Instance();
    // The box must have finished typing, so that the picture shows the whole line.
    if (!game.WaitUntil([&] { return box->IsOpen() && !box->IsTypewriterShowing(); }))
        throw DriveError("nobody speaks");
    game.Wait(1);
}

// Each greets a player whom it has never met.
void VisitSpeakers(GameSession& game, const Snap& snap) {
    std::set<NPCType> met;
    for (const auto& battle : Definitions::LoadAll<BattleConfig>()) {
        // The insert fails for an opponent already met, so its first battle in the list stands for
        // it.
        if (!met.insert(battle->OpoonentType).second) continue;
        game.StartRun();
        SceneSwitcher::Instance()->Switch(SceneType::Battle,
                                          [battle](Ref<SceneBase> room) { room.As<IBattleRoom>()->Init(battle); });
        AwaitLine(game);
        snap(EnumName(battle->OpoonentType));
    }
    game.SkipDialog();
    RogueManager::Instance()->player->data->SetHealth(1);
    OpponentAI::Instance()->ISpeak(std::vector<std::string>{"你的脸色，比我还差。"});
    AwaitLine(game);
    snap("over_the_board");
}
REGISTER_TOUR("speaker", VisitSpeakers);

} // namespace
