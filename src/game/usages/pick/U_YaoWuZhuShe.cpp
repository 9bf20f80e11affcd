#include "game/battle/HandManager.h"
#include "game/usages/SkillCard.h"
#include "game/usages/pick/PickOneCard.h"

namespace Game::Cards::Usage {

// Hits a card of either side, and stops a card in the hand from exhausting.
class U_YaoWuZhuShe final : public PlayedOnCard {
    Routine HandleExecute() override {
        SkillHit(targetCardDriver, GetVal("Damage"));
        Shake(targetCardDriver);
        const auto hand = HandManager::Instance();
        if (!hand) co_return;
        const auto candidates = Filtered(hand->GetAllHandsCard(), [](const Shared<Card>& held) {
            return held->SkillManager->IsContainsSkill<TAG_Exhaust>();
        });
        co_await PickOneCard(candidates, "请选择一张手牌去除消耗",
                             [](Shared<Card> picked) { picked->SkillManager->RemoveSkill<TAG_Exhaust>(); });
    }
};
REGISTER_USAGE(U_YaoWuZhuShe);

} // namespace Game::Cards::Usage
