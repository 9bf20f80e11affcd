/*
 * Applies its buff once after a short wait, then leaves time for the shake and flash before it
 * perishes.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

// Freezes every enemy as it is planted, and dies.
class CS_IceShroom final : public CardSkillBase {
    static constexpr Color kFrostBlue = Color::Hex(0x8adaf0);

    Routine OnCardDisplay(Ref<CardDriver> self) override {
        co_await Seconds(0.2f);
        if (!::IsOnBoard(self)) co_return;
        // Only the enemies listed at this moment are frozen, not those that arrive later.
        GiveAll(Enemies(), "Freeze", 1);
        ShakeAndFlash(self, kFrostBlue);
        co_await Seconds(0.2f);
        co_await Perish(self);
    }
};
REGISTER_SKILL(CS_IceShroom);

} // namespace Game::Cards::Skill
