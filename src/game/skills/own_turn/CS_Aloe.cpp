#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

// Gains armour every turn. Whenever it is given armour it heals the other plants, one after another: never itself, or
// a relic that turns overhealing into armour would have it answer its own heals for ever.
class CS_Aloe final : public CardSkillBase {
    using DefenceGain = GameEventMessage::OnCardDefenceGain;
    static constexpr Color kAloeGreen = Color::Hex(0x8fe388);

    void OnAdd() override { EventMgr::AddListener<DefenceGain>({this, &CS_Aloe::HandleDefenceGain}); }

    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        if (!::IsOnBoard(self)) return nullptr;
        self->AddDefence(GetVal("armor"));
        ShakeAndFlash(self, kAloeGreen);
        return nullptr;
    }

    // A pass under way is finished, but no other is begun.
    Routine OnCardKilled(Ref<CardDriver>) override {
        pendingHealTriggers_ = 0;
        return nullptr;
    }

    void OnDriverDisBind(Ref<CardDriver>) override { pendingHealTriggers_ = 0; }

    void HandleDefenceGain(Shared<DefenceGain> message) {
        if (!IsOnBoard() || message->targetDriver != Driver() || message->defenceGain < 1) return;
        ++pendingHealTriggers_;
        if (!isProcessingHeal_) Driver()->StartRoutine(ProcessHealQueue());
    }

    Routine ProcessHealQueue() {
        isProcessingHeal_ = true;
        const ScopeExit done([this] { isProcessingHeal_ = false; });
        while (pendingHealTriggers_ > 0) {
            --pendingHealTriggers_;
            const int pendingBefore = pendingHealTriggers_;
            const auto begun = Time::Frame();
            co_await HealAllFriendsSequentially();
            // Two of these under such a relic still answer each other's heals without end, so a pass that never
            // waited and yet asked for another lets the frame end before that one begins.
            if (pendingHealTriggers_ > pendingBefore && Time::Frame() == begun) co_await NextFrame();
        }
    }

    Routine HealAllFriendsSequentially() {
        const auto self = Driver();
        const auto friends = Friends();
        for (const auto& patient : friends) {
            if (!IsLiving(patient) || patient == self || patient->Data().CardType == CardType::aloe) continue;
            Flash(patient, kAloeGreen);
            patient->Heal(GetVal("heal"));
            if (&patient != &friends.back()) co_await Seconds(GetVal<float>("interval"));
        }
    }

    int pendingHealTriggers_ = 0;
    bool isProcessingHeal_ = false;
};
REGISTER_SKILL(CS_Aloe);

} // namespace Game::Cards::Skill
