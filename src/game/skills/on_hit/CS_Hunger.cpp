#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

// Takes the attack of every plant that its strikes kill, as Power.
class CS_Hunger final : public CardSkillBase {
    void OnAdd() override {
        if (const auto attack = CS_Attack::GetAttackSkill(card)) attack->OnKillAction.Add({this, &CS_Hunger::OnKill});
    }

    void OnKill(Ref<CardDriver> victim) {
        if (!victim || !victim->Data().IsFriendlyCreature() || victim->Data().AttackDamage() < 1) return;
        Skills().AddCardBuff("Power", victim->Data().AttackDamage());
        Skills().NotifySkillDataChanged();
    }
};
REGISTER_SKILL(CS_Hunger);

} // namespace Game::Cards::Skill
