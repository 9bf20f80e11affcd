#pragma once
// A merge formula for sale, shown as its product in a frame of its own.

#include "game/rooms/store/StoreItemCard.h"
#include "game/services/definitions/MergeSO.h"

class StoreItemFormula final : public StoreItemCard {
public:
    void InitFormula(const MergeSO& formula);

    // The product, then both ingredients.
    std::vector<DescriberMessage> GetMessage() override;

private:
    Shared<Card> cardA_;
    Shared<Card> cardB_;
};
