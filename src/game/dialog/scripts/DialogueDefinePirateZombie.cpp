/*
 * Turns battle events into the captain's lines. Handlers that return a Routine speak within it, so
 * the line can be awaited; the void ones only start or insert a line and return at once. Two
 * members remember what this object has already said, while triggerCount comes from outside with
 * the event.
 */
#include "game/dialog/scripts/DialogScript.h"

// The drowned captain, who talks mostly about his ship.
class DialogueDefinePirateZombie final : public NPCDialogDefineBase {
public:
    DialogueDefinePirateZombie() {
        RegisterHandler(&DialogueDefinePirateZombie::OnBattleInit);
        RegisterHandler(&DialogueDefinePirateZombie::OnBattleEnd);
        RegisterHandler(&DialogueDefinePirateZombie::OnPirateShipBackWard);
        RegisterHandler(&DialogueDefinePirateZombie::OnCardKilled);
        RegisterHandler(&DialogueDefinePirateZombie::OnBattleWin);
        RegisterHandler(&DialogueDefinePirateZombie::OnDisplayCustomArtCard);
    }

    std::vector<std::string> Keys() const override {
        return {"Appear", "OnShipAppear", "OnShipBackWard", "OnShipKilled", "OnWin", "OnPlayerGraffitiCardDisplay"};
    }

private:
    static constexpr int kRetreatChance = 30;

    void OnBattleInit(Shared<EventDefine_Game::OnBattleInit>, DialogEventContext&) { DialogHelper::Ipeak("Appear"); }

    Routine OnBattleEnd(Shared<EventDefine_Game::OnBattleEndCoroutine>, DialogEventContext) {
        // Only the first battle end this object sees has a line. The counter goes up after the
        // line has been spoken, and on later ends the routine finishes without waiting.
        if (roundCount == 0) co_await DialogHelper::Speak("OnShipAppear");
        ++roundCount;
    }

    void OnPirateShipBackWard(Shared<EventDefine_Dialog::SceneBattle::OnPirateShipBackWard>,
                              DialogEventContext& context) {
        // At a count of 0 the line is certain and no roll is made. Later retreats roll each time
        // until one succeeds; the flag then keeps this object quiet for the rest of its life.
        if (context.triggerCount > 0 && (IsBackWardDialogueTriggered || !Probability(kRetreatChance))) return;
        IsBackWardDialogueTriggered = true;
        Insert("OnShipBackWard");
    }

    void OnCardKilled(Shared<GameEventMessage::OnCardKilled> message, DialogEventContext&) {
        if (message->deadCard && message->deadCard->cardData->CardType == CardType::PirateShip) Insert("OnShipKilled");
    }

    Routine OnBattleWin(Shared<EventDefine_Game::OnGameWinCoroutine>, DialogEventContext) {
        return DialogHelper::Speak("OnWin");
    }

    void OnDisplayCustomArtCard(Shared<EventDefine_Dialog::SceneBattle::OnPlayerGraffitiCardDisplay>,
                                DialogEventContext& context) {
        // Counts 0 and 1 both pass, so the remark is not limited to the very first display.
        if (context.triggerCount <= 1) Insert("OnPlayerGraffitiCardDisplay");
    }

    int roundCount = 0;
    bool IsBackWardDialogueTriggered = false;
};
REGISTER_CLASS(DialogueDefinePirateZombie);
