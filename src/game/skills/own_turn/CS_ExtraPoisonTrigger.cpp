/*
 * Finds the poison buff on each living enemy and triggers it directly, then waits briefly if there
 * were enemies at all.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"

namespace Game::Cards::Skill {

// Makes the Venom on every enemy bite once more.
class CS_ExtraPoisonTrigger final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver>) override {
        const auto enemies = Enemies();
        if (enemies.empty()) co_return;
        for (const auto& enemy : enemies) {
            // Life is tested as each enemy's turn comes, since the list was taken before the first
            // bite.
            const auto venom = IsLiving(enemy) ? enemy->Skills().FindBuff("Buff_Poisonous") : nullptr;
            if (venom) venom->Trigger(1, enemy, nullptr);
        }
        co_await Seconds(0.2f);
    }
};
REGISTER_SKILL(CS_ExtraPoisonTrigger);

} // namespace Game::Cards::Skill
