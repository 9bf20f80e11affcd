#include "game/cards/Rules.h"
#include "game/skills/common/Feedback.h"
#include "game/skills/common/OnAllyDeathSkill.h"

namespace Game::Cards::Skill {

// Hardens whenever an ally dies. The armour is not a gain that other skills answer.
class CS_RevengeNuts final : public OnAllyDeathSkill {
    void OnAllyKilled(const Card& ally, Ref<CardDriver> self) override {
        Log::Info("复仇坚果护甲上升，因为{}死亡", ally.cardData->CardName);
        Data().SetDefence(Data().Defence() + GetVal("value"));
        ShakeAndFlash(self, kThornYellow);
    }
};
REGISTER_SKILL(CS_RevengeNuts);

} // namespace Game::Cards::Skill
