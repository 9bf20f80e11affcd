#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/OnHurtSkill.h"

namespace Game::Cards::Skill {

// Answers every hit with a spike at a random enemy. A spike is never answered, or two of these would trade them for
// ever.
class CS_HoloEndurian final : public OnHurtSkill {
    void BeforeHurt(AttackData& attack, Ref<CardDriver> self) override {
        if (attack.IsCounter) return;
        auto enemies = Enemies();
        std::erase(enemies, self);
        const auto target = PickAny(enemies);
        if (!target) return;
        Log::Info("全息榴莲反击: 对 {} 造成 {} 点伤害", target->Data().CardName, GetVal("value"));
        target->Hurt({.Damage = GetVal("value"), .IsCounter = true});
    }
};
REGISTER_SKILL(CS_HoloEndurian);

} // namespace Game::Cards::Skill
