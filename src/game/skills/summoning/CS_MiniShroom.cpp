/*
 * A death in the battle state makes two cards of the dead card's type, flies them together to the
 * discard pile and then adds them to the deck one by one.
 */
#include "game/battle/DeckManager.h"
#include "game/card_ui/CardTweenPanel.h"
#include "game/cards/Rules.h"
#include "game/skills/common/OnDeathSkill.h"

namespace Game::Cards::Skill {

// Leaves two new cards of its kind in the discard pile when it dies.
class CS_MiniShroom final : public OnDeathSkill {
    Routine OnDead(Ref<CardDriver>, Ref<CardDriver> self) override {
        // A card that dies in another state leaves nothing.
        if (self->cardStateType != CardStateType::Battle) co_return;
        // Both are made up front, so the cards shown in flight are the same objects that enter the
        // pile.
        const std::vector spores{CardFactory::CreateCard(Data().CardType), CardFactory::CreateCard(Data().CardType)};
        if (const auto flights = CardTweenPanel::Instance()) {
            flights->CardEnterPileTween(spores, self->Position(), CardTweenPanel::DiscardPilePos);
            co_await Seconds(0.2f);
        }
        for (const auto& spore : spores) {
            if (const auto deck = DeckManager::Instance()) deck->PutCardIntoDiscardPile(spore);
            co_await Seconds(0.1f);
        }
    }
};
REGISTER_SKILL(CS_MiniShroom);

} // namespace Game::Cards::Skill
