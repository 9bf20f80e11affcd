/*
 * Answers four events of the scene with at most one line each. The constructor registers the
 * handlers, and every key they can speak is listed in Keys(). Entering checks for a milestone
 * visit first; everything else goes through Remark, which decides from the count and a roll
 * whether to speak. The class keeps no state of its own: the past comes in with the context's
 * triggerCount.
 */
#include "game/dialog/scripts/DialogScript.h"

// The guide of the intro room, who explains less the more often the player has come.
class DialogueDefineOzzo_Start final : public NPCDialogDefineBase {
public:
    DialogueDefineOzzo_Start() {
        RegisterHandler(&DialogueDefineOzzo_Start::OnEnter);
        RegisterHandler(&DialogueDefineOzzo_Start::OnBeforeDisplayInitialCard);
        RegisterHandler(&DialogueDefineOzzo_Start::OnBeforeSelectCard);
        RegisterHandler(&DialogueDefineOzzo_Start::OnAfterSelectCard);
    }

    std::vector<std::string> Keys() const override {
        return {"OnEnter_10",
                "OnEnter_50",
                "OnEnter_100",
                "OnEnter_200",
                "OnEnter_random",
                "SceneStart_BeforeDisplayInitialCard",
                "SceneStart_BeforeSelectCard",
                "SceneStart_AfterSelectCard"};
    }

private:
    static constexpr int kTalkativeVisits = 3;
    static constexpr std::array kMilestones{10, 50, 100, 200};
    // The count leaves out this visit and the game's first play.
    static constexpr int kUncountedVisits = 2;
    // Chances of saying nothing.
    static constexpr int kSilentGreeting = 40;
    static constexpr int kSilentOverCards = 80;
    static constexpr int kSilentFarewell = 50;

    // The key is taken by value because the coroutine may still need it after the handler has
    // returned. At counts 0 to 2 the roll is skipped and the line is certain; from 3 on
    // silentChance decides.
    static Routine Remark(std::string key, int count, int silentChance) {
        if (count < kTalkativeVisits || !Probability(silentChance)) co_await DialogHelper::Speak(std::move(key));
    }

    Routine OnEnter(Shared<EventDefine_Dialog::SceneStart::OnEnter>, DialogEventContext context) {
        for (const int visit : kMilestones) {
            // Visit 10 arrives with a count of 8 and visit 50 with 48. The line is returned
            // directly, past the roll in Remark, so a milestone is not left to chance.
            if (context.triggerCount == visit - kUncountedVisits)
                return DialogHelper::Speak(fmt::format("OnEnter_{}", visit));
        }
        return Remark("OnEnter_random", context.triggerCount, kSilentGreeting);
    }

    Routine OnBeforeDisplayInitialCard(Shared<EventDefine_Dialog::SceneStart::BeforeDisplayInitialCard>,
                                       DialogEventContext context) {
        return Remark("SceneStart_BeforeDisplayInitialCard", context.triggerCount, kSilentOverCards);
    }

    Routine OnBeforeSelectCard(Shared<EventDefine_Dialog::SceneStart::BeforeSelectCard>, DialogEventContext context) {
        return Remark("SceneStart_BeforeSelectCard", context.triggerCount, kSilentOverCards);
    }

    Routine OnAfterSelectCard(Shared<EventDefine_Dialog::SceneStart::AfterSelectCard>, DialogEventContext context) {
        return Remark("SceneStart_AfterSelectCard", context.triggerCount, kSilentFarewell);
    }
};
REGISTER_CLASS(DialogueDefineOzzo_Start);
