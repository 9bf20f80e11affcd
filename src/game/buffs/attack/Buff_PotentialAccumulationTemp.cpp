#include "game/battle/BattleManager.h"
#include "game/buffs/attack/Buff_Power.h"
#include "game/cards/Rules.h"

namespace Game::Cards::Buff {

// Doubles its card's attack from the end of the first turn in which the card acts to the end of the second.
class Buff_PotentialAccumulationTemp final : public CardBuff {
    using Self = Buff_PotentialAccumulationTemp;

    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver>) override {
        const auto step = turnCount_++ == 0 ? &Self::AddAttack : &Self::RemoveAttack;
        BattleManager::Instance()->TodoInTheNextTurnOfStart.Add({this, step});
        co_return;
    }

    void AddAttack() {
        addedAttack_ = Data().AttackDamage();
        Skills().AddCardBuff("Power", addedAttack_);
    }

    void RemoveAttack() {
        Skills().RemoveLayer<Buff_Power>(std::exchange(addedAttack_, 0));
        Detach();
    }

    int addedAttack_ = 0;
    int turnCount_ = 0;
};
REGISTER_BUFF(Buff_PotentialAccumulationTemp);

} // namespace Game::Cards::Buff
