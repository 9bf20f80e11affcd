/*
 * Adds a strike on each side to the card's CS_Attack when the skill arrives, and passes the
 * opposite count when it goes.
 */
#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

// Also strikes down the lane on either side.
class CS_ThreeAttack final : public CardSkillBase {
    void OnAdd() override { AddSideStrikes(1); }
    void OnRemove() override { AddSideStrikes(-1); }

    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver>) override { co_await NextFrame(); }

    void AddSideStrikes(int strikes) {
        const auto attack = Skills().TryGetSkill<CS_Attack>();
        if (!attack) return;
        // The first argument is the lane offset, the second a change in strikes, not a total.
        attack->AddAttackMode(-1, strikes);
        attack->AddAttackMode(1, strikes);
    }
};
REGISTER_SKILL(CS_ThreeAttack);

} // namespace Game::Cards::Skill
