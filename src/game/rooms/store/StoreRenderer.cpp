/*
 * Lays out fixed places on three shelves and sets new goods down in the first free one. Display
 * builds a good, fills it, prices it and grows it into view, while `items_` keeps the goods for
 * Clear and for the price colours. Sold goods need no call to be taken off: their places read as
 * empty, and CheckText, run on every Update, forgets them.
 */
#include "game/rooms/store/StoreRenderer.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/tween/TransformTweens.h"
#include "game/cards/CardFactory.h"
#include "game/rooms/store/StoreItemFormula.h"
#include "game/rooms/store/StoreItemRelic.h"
#include "game/run/RogueManager.h"

namespace {
constexpr float kCardRows[] = {0.135f, -0.113f};
constexpr float kCardColumns[] = {-0.445f, -0.29f, -0.135f, 0.02f};
constexpr float kRelicRow = 0.107f;
constexpr float kRelicColumns[] = {0.195f, 0.325f, 0.455f};
constexpr Vec3 kFormulaPlace{0.19f, 0, -0.113f};
constexpr Color kTooDearColor{1, 0.3f, 0.3f};
constexpr float kAppearSeconds = 0.25f;
constexpr float kAppearInterval = 0.03f;
} // namespace

Ref<StoreRenderer> StoreRenderer::Build(const Ref<SceneObject>& parent) {
    const auto object = parent->CreateChild("Shelves");
    const auto shelves = object->Add<StoreRenderer>();
    // One count runs through all shelves: cards get 0 to 7, relics 8 to 10 and the formula 11.
    int number = 0;
    const auto place = [&](Shelf& shelf, Vec3 position) {
        shelf.push_back(object->CreateChild("Place", position)->Add<StoreItemSlot>(fmt::format("Goods_{}", number++)));
    };
    for (const float z : kCardRows) {
        for (const float x : kCardColumns) place(shelves->cardAlternativePos_, {x, 0, z});
    }
    for (const float x : kRelicColumns) place(shelves->relicAlternativePos_, {x, 0, kRelicRow});
    place(shelves->formulaAlternativePos_, kFormulaPlace);
    return shelves;
}

Ref<StoreItemSlot> StoreRenderer::GetAvaiableSlot(const Shelf& slots) {
    const auto free = std::ranges::find_if(slots, [](const auto& slot) { return slot->IsEmpty(); });
    return free == slots.end() ? nullptr : *free;
}

template <class Good, class Fill>
Ref<StoreItem> StoreRenderer::Display(const Shelf& shelf, int price, Fill fill) {
    const auto slot = GetAvaiableSlot(shelf);
    if (!slot) return nullptr;
    const auto object = Object()->CreateChild("Good");
    const Ref<Good> good = object->Add<Good>();
    // Must come before Init, as filling calls Furnish, which makes the price tag that Init writes
    // to.
    fill(*good);
    good->Init(price);
    slot->PutItem(good);

    object->SetLocalScale(0.01f);
    // Goods appear one after another: with three already listed, the fourth waits 3 * 0.03 = 0.09
    // seconds.
    TweenScale(object, 1, kAppearSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(kAppearInterval * static_cast<float>(Count(items_)));
    items_.push_back(good);
    return good;
}

Ref<StoreItem> StoreRenderer::DisplayCard(const Shared<const CardConfig>& data, int price) {
    return Display<StoreItemCard>(cardAlternativePos_, price,
                                  [&](auto& good) { good.InitCard(CardFactory::CreateCard(data)); });
}

Ref<StoreItem> StoreRenderer::DisplayFormula(const MergeSO& data, int price) {
    return Display<StoreItemFormula>(formulaAlternativePos_, price, [&](auto& good) { good.InitFormula(data); });
}

Ref<StoreItem> StoreRenderer::DisplayRelic(ItemType itemType, int price) {
    const auto item = ItemManager::GetItemData(itemType);
    // Checked before Display, so no unfilled good is left in a place.
    if (!item) return nullptr;
    return Display<StoreItemRelic>(relicAlternativePos_, price, [&](auto& good) { good.InitItem(item); });
}

void StoreRenderer::Clear() {
    // The list is emptied before the loop, so the delays of the next stock count from zero again.
    // Goods already gone read as null.
    for (const auto& item : std::exchange(items_, {})) {
        if (item) item->Object()->Destroy();
    }
}

void StoreRenderer::CheckText() {
    // Drops goods that no longer exist, so the loop below can use each entry unchecked.
    std::erase_if(items_, [](const auto& item) { return !item; });
    const int money = RogueManager::Instance()->GetMoney();
    for (const auto& item : items_)
        item->ChangePriceTextColor(item->IsAbleToBuy(money) ? Colors::kWhite : kTooDearColor);
}
