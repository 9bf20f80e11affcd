/*
 * Each turn it flashes, then makes Withers one at a time, flying each towards the discard pile
 * before the deck receives it.
 */
#include "game/battle/DeckManager.h"
#include "game/card_ui/CardTweenPanel.h"
#include "game/cards/Rules.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

// Fouls the player's discard pile with Withers every turn.
class CS_WeedkillerZombie final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        ShakeAndFlash(self, kHexPurple);
        co_await Seconds(0.2f);
        // At least one is made: a value of 3 gives three, and 0 or less still gives one.
        for (int left = std::max(1, GetVal("value")); left > 0; --left) {
            const auto wither = CardFactory::CreateCard(CardType::Wither);
            // The card is tested in each round because the waits may outlast it. The Wither enters
            // the pile even when there is no flight.
            if (const auto flights = CardTweenPanel::Instance(); flights && self) {
                flights->CardEnterPileTween(wither, self->Position(), CardTweenPanel::DiscardPilePos);
            }
            co_await Seconds(0.2f);
            if (const auto deck = DeckManager::Instance()) deck->PutCardIntoDiscardPile(wither);
        }
    }
};
REGISTER_SKILL(CS_WeedkillerZombie);

} // namespace Game::Cards::Skill
