/*
 * Picks one target by its current health, puts the buff on it and plays the sound where it stands.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

// Charges the healthiest opponent with Electricity every turn.
class CS_LightningReed final : public CardSkillBase {
    static constexpr Color kLightningBlue = Color::Hex(0xadd8e6);

    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        const auto opponents = OpponentsOf(*card);
        // Must come first, because ranges::max needs a range that is not empty.
        if (opponents.empty()) co_return;
        // Compares health points, not the share left: 30 of 100 beats 20 of 20. On a tie the first
        // in the list is taken.
        const auto target =
            std::ranges::max(opponents, {}, [](const auto& opponent) { return opponent->Data().Health(); });
        ShakeAndFlash(self, kLightningBlue);
        target->Skills().AddCardBuff("Electricity", GetVal("value"));
        PlaySoundAt("Electricity", target->Position());
        co_await Seconds(0.2f);
    }
};
REGISTER_SKILL(CS_LightningReed);

} // namespace Game::Cards::Skill
