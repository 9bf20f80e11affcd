/*
 * Builds the product as an ordinary store card, then adds both ingredients to its description.
 */
#include "game/rooms/store/StoreItemFormula.h"

#include "engine/render/Sprite.h"
#include "game/cards/CardFactory.h"
#include "game/cards/view/CardView.h"

void StoreItemFormula::InitFormula(const MergeSO& formula) {
    cardA_ = CardFactory::CreateCard(formula.cardA);
    cardB_ = CardFactory::CreateCard(formula.cardB);
    InitCard(CardFactory::CreateCard(formula.cardOutput));
    // Has to follow InitCard, which creates `view_`; before it there is nothing to restyle.
    view_->SetCardFrontSprite(Sprite::Load("Image/CardFrame/cardFront_MergeFormula"));
}

std::vector<DescriberMessage> StoreItemFormula::GetMessage() {
    auto lines = StoreItemCard::GetMessage();
    lines.emplace_back(cardA_);
    lines.emplace_back(cardB_);
    return lines;
}
