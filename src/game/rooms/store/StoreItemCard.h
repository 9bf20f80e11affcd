/*
 * Joins the store's buying behaviour with the merge formula lookup, both working on the one card
 * handed to InitCard.
 */
#pragma once
// A card for sale. It owns the card that it shows.

#include "game/cards/CardsFwd.h"
#include "game/cards/merge/IMergeFormulaTarget.h"
#include "game/rooms/store/StoreItem.h"

class StoreItemCard : public StoreItem, public IMergeFormulaTarget {
public:
    void InitCard(const Shared<Card>& card);

    std::vector<DescriberMessage> GetMessage() override;
    Shared<Card> MergeFormulaCard() const override { return card_; }
    bool CanOpenMergeFormula() const override;
    bool CanOpenFromDetect() const override { return true; }
    Vec3 MergeDetectWorldPosition() const override;

protected:
    void SetConfirmSelectedVisual(bool isSelected) override;

    // Null until InitCard; a derived good can restyle it only after that.
    Ref<CardView> view_;

private:
    Shared<Card> card_;
};
