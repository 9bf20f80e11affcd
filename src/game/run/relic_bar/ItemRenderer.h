#pragma once
// The bar of owned relics at the left edge of the screen, which owns their icons. A full column spills into the next.

#include "game/run/ItemManager.h"
#include "game/run/relic_bar/ItemButton.h"

class CustomVerticalLayoutGroup;

class ItemRenderer final : public Component, public IItemRenderer {
public:
    static Ref<ItemRenderer> Build();

    // The icon shows at the centre of the screen and flies to its place.
    void AddItem(const Shared<PassiveItem>& item) override;
    void RemoveItem(const Shared<PassiveItem>& item) override;
    // Replaces all the icons; they appear in place.
    void Render(const std::vector<Shared<PassiveItem>>& items);
    void Clear();

private:
    Ref<ItemButton> Find(const Shared<PassiveItem>& item) const;
    Ref<ItemButton> CreateButton(const Shared<PassiveItem>& item);
    void RefreshLayoutImmediate();
    Routine FlyIn(Ref<ItemButton> button);

    Ref<SceneObject> flyRoot;
    std::vector<Ref<CustomVerticalLayoutGroup>> columns_;
    std::vector<Ref<ItemButton>> buttons_;
};
