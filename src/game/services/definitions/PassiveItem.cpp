/*
 * Builds a relic's coloured name, announces counter changes and reads the template from JSON.
 */
#include "game/services/definitions/PassiveItem.h"

#include "engine/assets/JsonRecord.h"

namespace Game::ITEM {

namespace {

std::string InRarityColor(const std::string& text, ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Normal: return "<color=#BBBBBB>" + text + "</color>";
        case ItemRarity::Rare: return "<color=#00FFff>" + text + "</color>";
        case ItemRarity::Epic: return "<rainb>" + text + "</rainb>";
    }
    // Reached only by a number outside the enumeration, which leaves the text uncoloured.
    return text;
}

} // namespace

std::string PassiveItem::GetRichTextName() const { return "<size=130%>" + InRarityColor(Name, rarity) + "</size>"; }

void PassiveItem::SetCounter(int value) {
    // Listeners must use the argument: on a change from 2 to 3 they receive 3 while Counter()
    // still gives 2.
    UpdateCounterEvent->Invoke(value);
    counter = value;
}

void PassiveItem::Fields(JsonRecord& json) {
    json("type", type);
    json("rarity", rarity);
    json("Name", Name);
    json("Description", Description);
    json.Asset("Icon", Icon, AssetKind::Picture);
    json("IsShowCounter", IsShowCounter);
    // Sets the counter directly, so loading raises no event.
    json("counter", counter);
}

} // namespace Game::ITEM
