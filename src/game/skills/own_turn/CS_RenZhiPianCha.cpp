#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

// Enters with Power and loses some every turn, even below zero.
class CS_RenZhiPianCha final : public CardSkillBase {
    Routine OnCardDisplay(Ref<CardDriver> self) override {
        co_await Seconds(0.2f);
        if (::IsOnBoard(self)) Skills().AddCardBuff("Power", GetVal("Init"));
    }

    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        co_await Seconds(0.1f);
        if (::IsOnBoard(self)) Skills().AddCardBuff("Power", -GetVal("degrade"));
        co_await NextFrame();
    }
};
REGISTER_SKILL(CS_RenZhiPianCha);

} // namespace Game::Cards::Skill
