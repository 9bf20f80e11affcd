#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

// Takes no damage from venom. A plain skill, whatever its name says.
class Buff_AntiPoisonous final : public CardSkillBase {
    void OnAdd() override { card->OnHurt.AddListener({this, &Buff_AntiPoisonous::OnHurt}); }

    Routine OnHurt(Shared<AttackData> attack, Ref<CardDriver>) {
        if (attack->attackType == AttackType::Poisonous) attack->Damage = 0;
        co_return;
    }
};
REGISTER_SKILL(Buff_AntiPoisonous);

} // namespace Game::Cards::Skill
