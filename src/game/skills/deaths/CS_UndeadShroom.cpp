/*
 * Shows its flash and text on an ally's death, then starts a draw.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Feedback.h"
#include "game/skills/common/Gains.h"
#include "game/skills/common/OnAllyDeathSkill.h"

namespace Game::Cards::Skill {

// Draws a card whenever an ally dies.
class CS_UndeadShroom final : public OnAllyDeathSkill {
    void OnAllyKilled(const Card&, Ref<CardDriver> self) override {
        ShakeAndFlash(self, Colors::kWhite);
        FloatText(self, "归塚", Colors::kWhite);
        // The handle is dropped because this hook is no routine and cannot wait; the deck runs the
        // draw.
        DrawCards(1);
    }
};
REGISTER_SKILL(CS_UndeadShroom);

} // namespace Game::Cards::Skill
