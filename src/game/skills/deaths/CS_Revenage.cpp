/*
 * Adds Power to its own card for each death that OnAllyDeathSkill lets through, so two deaths add
 * it twice, and flashes red.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Feedback.h"
#include "game/skills/common/OnAllyDeathSkill.h"

namespace Game::Cards::Skill {

// Gains Power whenever an ally dies.
class CS_Revenage final : public OnAllyDeathSkill {
    void OnAllyKilled(const Card&, Ref<CardDriver> self) override {
        Skills().AddCardBuff("Power", GetVal("value"));
        ShakeAndFlash(self, Colors::kRed);
    }
};
REGISTER_SKILL(CS_Revenage);

} // namespace Game::Cards::Skill
