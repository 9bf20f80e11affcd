/*
 * The buff goes onto this card through its own Skills(), before the shake, the flash and the wait
 * that ends the action.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

// Brews Venom on itself every turn.
class CS_PoisonAccumulate final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        Skills().AddCardBuff("Venom", GetVal("value"));
        ShakeAndFlash(self, Colors::kWhite);
        co_await Seconds(0.4f);
    }
};
REGISTER_SKILL(CS_PoisonAccumulate);

} // namespace Game::Cards::Skill
