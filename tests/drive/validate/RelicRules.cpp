// Every relic type has exactly one definition that can be shown, and the relic pool is there.

#include "drive/validate/Validation.h"
#include "game/services/definitions/ItemPoolSO.h"

namespace {

void CheckRelics(Validation& validation) {
    auto relics = validation.All<ItemSO>();
    for (const auto& relic : relics) validation.Require(*relic, relic->item != nullptr, "item: is missing");
    std::erase_if(relics, [](const auto& relic) { return !relic->item; });
    validation.RequireUnique(relics, "relic type", [](const ItemSO& relic) { return relic.item->type; });

    std::vector<ItemType> defined;
    for (const auto& relic : relics) {
        const PassiveItem& item = *relic->item;
        validation.Require(*relic, !item.Name.empty() && !item.Description.empty() && !item.Icon.empty(),
                           "item: needs a Name, a Description and an Icon");
        defined.push_back(item.type);
    }
    for (const ItemType type : EnumValues<ItemType>()) {
        if (!Contains(defined, type)) validation.Report(ItemSO::kFolder, fmt::format("{} has no definition", type));
    }
    if (const auto pool = validation.One<ItemPoolSO>()) {
        validation.Require(*pool, !pool->itemPool.empty(), "itemPool: is empty");
    }
}
REGISTER_RULES(CheckRelics);

} // namespace
