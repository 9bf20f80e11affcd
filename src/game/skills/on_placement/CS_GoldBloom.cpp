/*
 * Plays a single sequence: a short wait, the sun, the glint and shake, and then its own death.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/Feedback.h"
#include "game/skills/common/Gains.h"

namespace Game::Cards::Skill {

// Bursts into sun as it is planted.
class CS_GoldBloom final : public CardSkillBase {
    Routine OnCardDisplay(Ref<CardDriver> self) override {
        co_await Seconds(0.2f);
        // A card that left the board during the wait yields no sun.
        if (!::IsOnBoard(self)) co_return;
        GainSun(GetVal("Value"), self);
        Glint(self, kSunYellow);
        Shake(self);
        co_await Seconds(0.5f);
        co_await Perish(self);
    }
};
REGISTER_SKILL(CS_GoldBloom);

} // namespace Game::Cards::Skill
