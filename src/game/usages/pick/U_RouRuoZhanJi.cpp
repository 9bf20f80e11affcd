#include "game/battle/HandManager.h"
#include "game/usages/SkillCard.h"
#include "game/usages/pick/PickOneCard.h"

namespace Game::Cards::Usage {

// Weakens an enemy, and makes a card in the hand, other than a creature, exhaust when it is played.
class U_RouRuoZhanJi final : public PlayedOnEnemy {
    Routine HandleExecute() override {
        targetCardDriver->Skills().AddCardBuff("Power", -GetVal("PowerReduce"));
        Shake(targetCardDriver);
        const auto hand = HandManager::Instance();
        if (!hand) co_return;
        const auto candidates = Filtered(hand->GetAllHandsCard(), [](const Shared<Card>& held) {
            return !held->cardData->IsCreature() && !held->SkillManager->IsContainsSkill<TAG_Exhaust>();
        });
        co_await PickOneCard(candidates, "请选择一张手牌添加消耗", [](Shared<Card> picked) {
            picked->SkillManager->AddCardSkill("Exhaust", /*isMergeable=*/false);
        });
    }
};
REGISTER_USAGE(U_RouRuoZhanJi);

} // namespace Game::Cards::Usage
