#include "game/cards/Rules.h"
#include "game/skills/common/OnHitSkill.h"
#include "game/skills/common/Stats.h"

namespace Game::Cards::Skill {

// Charges one cell further until its first strike, which hits twice as hard and leaves it stunned.
class CS_FootballZombie final : public OnHitSkill {
    void OnAdd() override {
        OnHitSkill::OnAdd();
        AddSteps(*card, 1);
    }

    void OnDriverBind(Ref<CardDriver>) override { hasTriggered_ = false; }

    void OnHit(Ref<CardDriver> target) override {
        if (std::exchange(hasTriggered_, true)) return;
        AddSteps(*card, -1);
        DoubleStrikeOn(target);
        Skills().AddCardBuff("Stun", 1);
    }

    bool hasTriggered_ = false;
};
REGISTER_SKILL(CS_FootballZombie);

} // namespace Game::Cards::Skill
