#pragma once
// A relic for sale, on a little tray with its name.

#include "game/rooms/store/StoreItem.h"
#include "game/services/definitions/PassiveItem.h"

class StoreItemRelic final : public StoreItem {
public:
    void InitItem(const Shared<PassiveItem>& item);
    const PassiveItem& Item() const { return *item_; }

    std::vector<DescriberMessage> GetMessage() override;

private:
    void SetConfirmSelectedVisual(bool isSelected) override;

    Shared<PassiveItem> item_;
    Ref<SceneObject> outline_;
};
