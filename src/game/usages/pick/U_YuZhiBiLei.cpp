#include "game/battle/DeckManager.h"
#include "game/usages/SkillCard.h"
#include "game/usages/pick/PickOneCard.h"

namespace Game::Cards::Usage {

// Gives a plant armour, and exhausts a card of the draw pile.
class U_YuZhiBiLei final : public PlayedOnFriendlyCreature {
    Routine HandleExecute() override {
        targetCardDriver->AddDefence(GetVal("Defence"));
        Shake(targetCardDriver);
        const auto deck = DeckManager::Instance();
        if (!deck || !deck->drawPile) co_return;
        co_await PickOneCard(deck->drawPile->GetCards(), "请选择一张牌消耗", [deck](Shared<Card> picked) {
            if (deck->drawPile->RemoveCard(picked)) deck->PutCardIntoExhaustPile(picked);
        });
    }
};
REGISTER_USAGE(U_YuZhiBiLei);

} // namespace Game::Cards::Usage
