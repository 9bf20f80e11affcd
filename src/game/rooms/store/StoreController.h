#pragma once
// The trade of one visit to the store: it draws the stock and its prices, sells, and restocks once. The room owns it;
// the goods belong to the shelves.

#include "game/rooms/store/StoreRenderer.h"
#include "game/services/seeds/IGameRandom.h"

class StoreController final : public Tracked {
public:
    static constexpr int RefreshCost = 75;

    // Fills the shelves at once.
    explicit StoreController(Ref<StoreRenderer> renderer);

    static int GetCardPrice(CardRarity rarity, IGameRandom& random);
    static int GetItemPrice(ItemRarity rarity, IGameRandom& random);

    bool CanRefresh() const;
    bool TryRefresh();

    // Each says whether the offer found a place.
    bool DisplayCardOffer(CardType cardType, int price);
    bool DisplayRelicOffer(ItemType itemType, int price);
    bool DisplayFormulaOffer(const MergeSO& formula, int price);

private:
    void GenerateStore();
    void GenerateCardOffers(const Shared<IGameRandom>& random);
    void GenerateItemOffers(IGameRandom& random);
    // A sale takes the price and then runs `deliver`.
    bool RegisterOffer(const Ref<StoreItem>& good, Action deliver);
    void OnItemClick(Ref<StoreItem> good);

    Ref<StoreRenderer> renderer_;
    bool hasRefreshed_ = false;
};
