/*
 * Chooses the boss's lines for battle events by how often it has reacted to that type of event
 * before. The constructor registers the handlers; each then compares triggerCount with fixed steps
 * and starts a line by its key. Early events get set lines, later ones speak by chance or stay
 * silent. Handlers that filter by card clear shouldPlusTriggerCount for cards that aren't the
 * boss, so those don't use up a step.
 */
#include "game/dialog/scripts/DialogScript.h"

// The first boss, who remembers each meeting and takes offence at frost and heavy blows.
class DialogueDefineBoss1 final : public NPCDialogDefineBase {
public:
    DialogueDefineBoss1() {
        RegisterHandler(&DialogueDefineBoss1::OnBattleInit);
        RegisterHandler(&DialogueDefineBoss1::OnFreeze);
        RegisterHandler(&DialogueDefineBoss1::OnBattleWin);
        RegisterHandler(&DialogueDefineBoss1::OnDisplayCustomArtCard);
        RegisterHandler(&DialogueDefineBoss1::OnPlayerHurt);
        RegisterHandler(&DialogueDefineBoss1::OnBossHurt);
    }

    // Appear0 to Appear2, OnWin0 and OnWin1 are built from triggerCount in the handlers, so this
    // list has to grow with kScriptedGreetings or the limit in OnBattleWin.
    std::vector<std::string> Keys() const override {
        return {"Appear0",
                "Appear1",
                "Appear2",
                "Appear_Random",
                "OnBossFreeze",
                "OnBossFreeze_Again",
                "OnBossFreeze_Final",
                "OnWin0",
                "OnWin1",
                "OnPlayerGraffitiCardDisplay",
                "OnPlayerHurt",
                "OnBossHurt0",
                "OnBossMuchHurt"};
    }

private:
    static constexpr int kScriptedGreetings = 3;
    static constexpr int kGreetingChance = 40;
    static constexpr int kFreezeChance = 30;
    static constexpr int kHeavyBlowAbove = 20;
    static constexpr int kHeavyBlowChance = 50;

    static bool IsBoss(const Shared<Card>& card) { return card && card->cardData->CardType == CardType::Boss1; }

    void OnBattleInit(Shared<EventDefine_Game::OnBattleInit>, DialogEventContext& context) {
        // Counts 0, 1 and 2 give Appear0 to Appear2; from the fourth battle on, chance decides,
        // and a silent one is counted too.
        if (context.triggerCount < kScriptedGreetings) {
            DialogHelper::Ipeak(fmt::format("Appear{}", context.triggerCount));
        } else if (Probability(kGreetingChance)) {
            DialogHelper::Ipeak("Appear_Random");
        }
    }

    void OnFreeze(Shared<GameEventMessage::OnCardFreeze> message, DialogEventContext& context) {
        if (!message->targetCardDriver || !IsBoss(message->targetCardDriver->Card())) {
            context.shouldPlusTriggerCount = false;
        } else if (context.triggerCount == 0) {
            Insert("OnBossFreeze");
        } else if (context.triggerCount == 1) {
            Insert("OnBossFreeze_Again");
        } else if (Probability(kFreezeChance)) {
            Insert("OnBossFreeze_Final");
        }
    }

    Routine OnBattleWin(Shared<EventDefine_Game::OnGameWinCoroutine>, DialogEventContext context) {
        // The count was taken before this win was added, so the first two wins give OnWin0 and
        // OnWin1.
        if (context.triggerCount <= 1) co_await DialogHelper::Speak(fmt::format("OnWin{}", context.triggerCount));
    }

    void OnDisplayCustomArtCard(Shared<EventDefine_Dialog::SceneBattle::OnPlayerGraffitiCardDisplay>,
                                DialogEventContext& context) {
        if (context.triggerCount <= 1) Insert("OnPlayerGraffitiCardDisplay");
    }

    void OnPlayerHurt(Shared<GameEventMessage::OnPlayerHurt>, DialogEventContext& context) {
        // Spoken once over all runs, since the count outlives them.
        if (context.triggerCount == 0) Insert("OnPlayerHurt");
    }

    void OnBossHurt(Shared<GameEventMessage::OnCardHurtResolved> message, DialogEventContext& context) {
        if (!IsBoss(message->targetCard)) {
            context.shouldPlusTriggerCount = false;
        } else if (context.triggerCount == 0) {
            // The first hit speaks whatever its size. After that a blow of 20 stays silent, while
            // 21 gets the chance in kHeavyBlowChance.
            Insert("OnBossHurt0");
        } else if (message->attackData->FinalDamage > kHeavyBlowAbove && Probability(kHeavyBlowChance)) {
            Insert("OnBossMuchHurt");
        }
    }
};
REGISTER_CLASS(DialogueDefineBoss1);
