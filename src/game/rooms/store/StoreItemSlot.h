#pragma once
// A place in the store for one good, which takes the place's pose and name. It is free again once that good is sold.

#include "game/rooms/store/StoreItem.h"

class StoreItemSlot final : public Component {
public:
    explicit StoreItemSlot(std::string goodName) : goodName_(std::move(goodName)) {}

    bool IsEmpty() const { return !item_ || item_->Object()->IsDoomed(); }
    void PutItem(const Ref<StoreItem>& item) {
        item_ = item;
        item->Object()->name = goodName_;
        item->Object()->SetPosition(Object()->Position());
        item->Object()->SetRotation(Object()->Rotation());
    }

private:
    std::string goodName_;
    Ref<StoreItem> item_;
};
