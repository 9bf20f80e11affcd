#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

// Scabs over after every wound. The armour is not a gain that other skills answer.
class CS_DefenseRadish final : public CardSkillBase {
    Routine OnAfterHurt(Shared<AttackData> attack, Ref<CardDriver>) override {
        if (attack->FinalDamage > 0) Data().SetDefence(Data().Defence() + GetVal("value"));
        return nullptr;
    }
};
REGISTER_SKILL(CS_DefenseRadish);

} // namespace Game::Cards::Skill
