/*
 * Greets at the start of a battle and may comment on its end. The greeting depends on
 * triggerCount: 0 gives the introduction without a roll, any higher count a random greeting or
 * silence.
 */
#include "game/dialog/scripts/DialogScript.h"

// An everyday opponent, who introduces itself once and after that speaks only now and then.
class DialogueDefineZombie final : public NPCDialogDefineBase {
public:
    DialogueDefineZombie() {
        RegisterHandler(&DialogueDefineZombie::OnBattleInit);
        RegisterHandler(&DialogueDefineZombie::OnGameWin);
    }

    std::vector<std::string> Keys() const override { return {"Appear0", "Appear_random", "OnGameWin"}; }

private:
    static constexpr int kGreetingChance = 25;
    static constexpr int kFarewellChance = 40;

    void OnBattleInit(Shared<EventDefine_Game::OnBattleInit>, DialogEventContext& context) {
        if (context.triggerCount == 0) {
            DialogHelper::Ipeak("Appear0");
        } else if (Probability(kGreetingChance)) {
            DialogHelper::Ipeak("Appear_random");
        }
    }

    Routine OnGameWin(Shared<EventDefine_Game::OnGameWinCoroutine>, DialogEventContext) {
        // When the roll fails the coroutine ends at once, so whoever awaits it is not held up.
        if (Probability(kFarewellChance)) co_await DialogHelper::Speak("OnGameWin");
    }
};
REGISTER_CLASS(DialogueDefineZombie);
