/*
 * Keeps a running total of what it has paid and derives the rest from "cap". The counter, the
 * description and the payment all read that one figure.
 */
#include "game/cards/Rules.h"
#include "game/run/RogueManager.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

// Pays money every turn, up to a limit for each battle.
class CS_Marigold final : public CardSkillBase {
    static constexpr Color kMarigoldGold{1, 0.85f, 0.2f, 0.6f};

    // Held at 0 or above, even if the cap falls below what was already paid.
    int Remaining() const { return std::max(0, GetVal("cap") - producedMoney_); }
    std::optional<int> Counter() const override { return Remaining(); }

    std::optional<std::string> ResolveDescriptionToken(const std::string& token) const override {
        return token == "remaining" ? std::to_string(Remaining()) : CardSkillBase::ResolveDescriptionToken(token);
    }

    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        if (!::IsOnBoard(self) || Remaining() == 0) co_return;
        // The last payment is cut to fit: with a cap of 10 and a value of 4 it pays 4, 4 and then
        // 2.
        const int amount = std::min(GetVal("value"), Remaining());
        if (const auto run = RogueManager::Instance()) run->AddMoney(amount);
        producedMoney_ += amount;
        Glint(self, kMarigoldGold);
        Shake(self);
        co_await Seconds(0.2f);
    }

    int producedMoney_ = 0;
};
REGISTER_SKILL(CS_Marigold);

} // namespace Game::Cards::Skill
