/*
 * Keeps a pile as a list whose back is the top, so pushing and popping both work at the end.
 * DisplayCardsUI hands the collection view the cards and a function that orders them.
 */
#include "game/battle/CardPileDisplayer.h"

#include "engine/core/Lists.h"
#include "game/battle/DeckManager.h"
#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/cards/Card.h"
#include "game/run/ItemManager.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"
#include "game/services/seeds/IGameRandom.h"

Routine CardPileDisplayer::InitPileAsync(Cards cards, int batchSizePerFrame) {
    // An empty list leaves the old pile as it was, unlike InitPile, which replaces it.
    if (cards.empty()) co_return;
    Clear();
    for (const auto& card : cards) {
        cards_.push_back(card);
        // With a batch of 10 the routine waits after cards 10, 20 and so on; a batch of 0 counts
        // as 1.
        if (CardsCount() % std::max(1, batchSizePerFrame) == 0) co_await NextFrame();
    }
}

void CardPileDisplayer::PushCardFromBottom(Shared<Card> card) {
    if (card) cards_.push_back(std::move(card));
}

Shared<Card> CardPileDisplayer::PopCard() {
    if (cards_.empty()) return nullptr;
    Shared<Card> top = std::move(cards_.back());
    cards_.pop_back();
    return top;
}

void CardPileDisplayer::InsertCardAtRandomPosition(Shared<Card> card, IGameRandom& random) {
    // The upper bound is excluded, so 3 cards give positions 0 to 3, where 3 is the new top.
    if (card) cards_.insert(cards_.begin() + random.Range(0, CardsCount() + 1), std::move(card));
}

bool CardPileDisplayer::RemoveCard(const Shared<Card>& card) { return RemoveFirst(cards_, card); }

void CardPileDisplayer::DisplayCardsUI() {
    const auto view = UICardDisplayManager::Instance();
    if (!view) return;
    const bool revealed = DeckManager::Instance()->drawPile == this &&
                          RogueManager::Instance()->player->ItemManager->IsContainsItem(ItemType::CompoundX);
    view->Display(cards_, UICardDisplayManager::SortType::Default, [revealed](Cards cards) {
        if (revealed) {
            // Reversed, the list starts with the top card, which is drawn next.
            std::ranges::reverse(cards);
        } else {
            std::ranges::stable_sort(cards, {}, [](const auto& card) { return card->cardData->CardType; });
        }
        return cards;
    });
}
