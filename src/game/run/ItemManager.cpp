/*
 * Turns a relic type into an owned relic: it clones the definition's record, creates the behaviour
 * named there, binds it and tells the bar. Removal undoes this, with OnRemove run before the relic
 * leaves the list.
 */
#include "game/run/ItemManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/run/ItemLogic.h"
#include "game/services/definitions/ConfigLoader.h"

namespace {

using Game::ITEM::Logic::ItemLogic;

void InitLogic(const Shared<PassiveItem>& item, const ItemSO& definition) {
    // A relic with no script is logged and still owned, only without behaviour. A script that
    // names no known class throws instead.
    if (definition.LogicScript.empty()) return Log::Error("{} logic script is not assigned", item->type);
    const BehaviourClass* logicClass = definition.LogicType();
    item->logic = logicClass ? logicClass->Create<ItemLogic>() : nullptr;
    if (!item->logic)
        throw std::runtime_error(definition.File() + ": there is no relic class " + definition.LogicScript);
    // Set before OnAdd, so that the behaviour can already use its relic there.
    item->logic->SetItem(item);
    item->logic->OnAdd();
}

void Unbind(const PassiveItem& item) {
    // Guarded, so that one failing behaviour does not keep the relic, or those after it in
    // Release, from being dropped.
    if (item.logic) Guarded(item.Name, [&] { item.logic->OnRemove(); });
}

} // namespace

Shared<PassiveItem> ItemManager::AddItem(ItemType type) {
    const auto definition = ConfigLoader::ItemConfigsDic.GetOr(type);
    if (!definition) return nullptr;
    auto item = definition->item->Clone();
    // Bound before it is listed: if this throws, the relic is neither owned nor shown.
    InitLogic(item, *definition);
    items.push_back(item);
    if (renderer) renderer->AddItem(item);
    return item;
}

bool ItemManager::RemoveItem(ItemType type) {
    const auto item = Find(type);
    if (!item) return false;
    Unbind(*item);
    RemoveFirst(items, item);
    if (renderer) renderer->RemoveItem(item);
    return true;
}

std::vector<ItemType> ItemManager::GetTheRestItem() const {
    std::vector<ItemType> rest;
    for (const auto& [type, definition] : ConfigLoader::ItemConfigsDic) {
        if (definition->ShowInStore && !IsContainsItem(type)) rest.push_back(type);
    }
    return rest;
}

void ItemManager::Release() {
    // Walks a copy, since an OnRemove may itself change the list.
    for (const auto& item : std::vector(items)) Unbind(*item);
    items.clear();
}

Shared<PassiveItem> ItemManager::GetItemData(ItemType type) {
    const auto definition = ConfigLoader::ItemConfigsDic.GetOr(type);
    return definition ? definition->item : nullptr;
}

Shared<PassiveItem> ItemManager::Find(ItemType type) const {
    const auto found = std::ranges::find(items, type, &PassiveItem::type);
    return found == items.end() ? nullptr : *found;
}
