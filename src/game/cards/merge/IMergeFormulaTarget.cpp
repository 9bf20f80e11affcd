/*
 * Finds a target's card type by asking it for its card.
 */
#include "game/cards/merge/IMergeFormulaTarget.h"

#include "game/cards/Card.h"

CardType IMergeFormulaTarget::MergeFormulaCardType() const {
    const auto card = MergeFormulaCard();
    return card ? card->cardData->CardType : CardType::None;
}
