/*
 * Shows a card model on a store good and passes its descriptions and merge data on to whoever
 * asks.
 */
#include "game/rooms/store/StoreItemCard.h"

#include "game/card_ui/formula/MergeFormulaTargetUtility.h"
#include "game/cards/Card.h"
#include "game/cards/description/CardDescriber.h"
#include "game/cards/view/CardView.h"

void StoreItemCard::InitCard(const Shared<Card>& card) {
    // Furnish makes `viewRoot_`, which the card view hangs on.
    Furnish({CardView::kWidth, CardView::kLength});
    card_ = card;
    view_ = CardView::Build(viewRoot_);
    view_->Init(card);
}

std::vector<DescriberMessage> StoreItemCard::GetMessage() { return card_->describer->GetDescriberMessage(); }

bool StoreItemCard::CanOpenMergeFormula() const {
    return MergeFormulaTargetUtility::HasFormula(MergeFormulaCardType());
}

Vec3 StoreItemCard::MergeDetectWorldPosition() const { return view_->Object()->Position(); }

void StoreItemCard::SetConfirmSelectedVisual(bool isSelected) {
    // OnDisable may drop the mark when the view is already gone.
    if (view_) view_->SetOutlineActive(isSelected);
}
