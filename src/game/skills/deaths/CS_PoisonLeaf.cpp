/*
 * Gives Venom to the enemies on an ally's death, then flashes them and itself.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/Feedback.h"
#include "game/skills/common/OnAllyDeathSkill.h"

namespace Game::Cards::Skill {

// Poisons every enemy whenever an ally dies.
class CS_PoisonLeaf final : public OnAllyDeathSkill {
    void OnAllyKilled(const Card&, Ref<CardDriver> self) override {
        const auto enemies = Enemies();
        // The base checks only the card's state, so a card that is itself dead is stopped here.
        // With no enemies it does not flash either.
        if (self->IsDead() || enemies.empty()) return;
        GiveAll(enemies, "Venom", GetVal("value"));
        for (const auto& enemy : enemies) Flash(enemy, CueColors::kVenom);
        ShakeAndFlash(self, CueColors::kVenom);
    }
};
REGISTER_SKILL(CS_PoisonLeaf);

} // namespace Game::Cards::Skill
