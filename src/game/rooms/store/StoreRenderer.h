#pragma once
// The store's shelves. They own the goods on show, named "Goods_" and the number of their place: the cards first, then
// the relics, then the formula.

#include <vector>

#include "game/rooms/store/StoreItemSlot.h"
#include "game/services/definitions/CardConfig.h"
#include "game/services/definitions/ItemType.h"
#include "game/services/definitions/MergeSO.h"

class StoreRenderer final : public Component {
public:
    static Ref<StoreRenderer> Build(const Ref<SceneObject>& parent);

    // Each gives none when its shelf is full.
    Ref<StoreItem> DisplayCard(const Shared<const CardConfig>& data, int price);
    Ref<StoreItem> DisplayFormula(const MergeSO& data, int price);
    // Also none for a relic without a definition.
    Ref<StoreItem> DisplayRelic(ItemType itemType, int price);
    void Clear();

    void Update() override { CheckText(); }

private:
    using Shelf = std::vector<Ref<StoreItemSlot>>;

    static Ref<StoreItemSlot> GetAvaiableSlot(const Shelf& slots);
    template <class Good, class Fill>
    Ref<StoreItem> Display(const Shelf& shelf, int price, Fill fill);
    // Reddens the prices that the player cannot pay.
    void CheckText();

    Shelf cardAlternativePos_;
    Shelf relicAlternativePos_;
    Shelf formulaAlternativePos_;
    std::vector<Ref<StoreItem>> items_;
};
