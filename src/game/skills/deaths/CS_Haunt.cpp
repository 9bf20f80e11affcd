#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"

namespace Game::Cards::Skill {

// When it dies, a random ally that can attack makes one more volley for the rest of the battle.
class CS_Haunt final : public CardSkillBase {
    Routine OnCardKilled(Ref<CardDriver>) override {
        const auto host = PickAny(Filtered(AlliesOf(*card), [](const auto& ally) {
            return ally->Data().AttackDamage() > 0 || ally->Data().MustAttackEven0Damage;
        }));
        if (!host) return nullptr;
        ++host->Data().ActualAttackMultiplier;
        host->Skills().NotifySkillDataChanged();
        return nullptr;
    }
};
REGISTER_SKILL(CS_Haunt);

} // namespace Game::Cards::Skill
