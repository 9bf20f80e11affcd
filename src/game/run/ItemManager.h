#pragma once
// The relics that the player owns, in the order gained. It owns them and binds their behaviours.

#include <vector>

#include "game/services/definitions/PassiveItem.h"

// What shows the owned relics.
class IItemRenderer {
public:
    virtual void AddItem(const Shared<PassiveItem>& item) = 0;
    virtual void RemoveItem(const Shared<PassiveItem>& item) = 0;

protected:
    ~IItemRenderer() = default;
};

class ItemManager {
public:
    explicit ItemManager(Ref<IItemRenderer> bar) : renderer(std::move(bar)) {}

    // None for a type without a definition. It does not test ownership; Player::AddItem does.
    Shared<PassiveItem> AddItem(ItemType type);
    bool RemoveItem(ItemType type);
    bool IsContainsItem(ItemType type) const { return Find(type) != nullptr; }
    const std::vector<Shared<PassiveItem>>& Items() const { return items; }
    // The relics that a store may show and the player lacks.
    std::vector<ItemType> GetTheRestItem() const;
    // Unbinds and drops them all, leaving the bar and the saved list alone.
    void Release();

    // The definition's own record, for display; none for an unknown type.
    static Shared<PassiveItem> GetItemData(ItemType type);

private:
    Shared<PassiveItem> Find(ItemType type) const;

    std::vector<Shared<PassiveItem>> items;
    Ref<IItemRenderer> renderer;
};
