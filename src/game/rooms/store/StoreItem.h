#pragma once
// The base of a good in the store: its price, its lift under the pointer and the one or two clicks that buy it.
// The shelves own its object.

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneObject.h"
#include "framework/event/IEventMessage.h"
#include "game/cards/description/IDescriberMessage.h"

class WorldText;

// A good is about to be marked, so every other one drops its mark.
struct OnSelectOneStoreItemMessage : IEventMessage {};

class StoreItem : public Component, public IDescriberMessage, public IHoverHandler, public IClickHandler {
public:
    void Init(int price);
    int Price() const { return price_; }
    bool IsAbleToBuy(int money) const { return money >= price_; }
    void ChangePriceTextColor(Color color) const;

    // Runs the action at once, or marks the good and leaves it to the confirm button.
    void HandleClick(Action onConfirmBuy);
    // Raises OnSellEvent and removes the good, once.
    void Buy();

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override { OnPicked.Invoke(this); }
    bool AcceptsClicks() const override;

    Signal<Ref<StoreItem>> OnPicked;
    Signal<> OnSellEvent;

protected:
    // Gives the object a collider of that size on the table, a tooltip, a price tag and `viewRoot_`.
    void Furnish(Vec2 size);
    virtual void SetConfirmSelectedVisual(bool isSelected) = 0;

    Ref<SceneObject> viewRoot_;

private:
    void ClearConfirmSelection();

    Ref<WorldText> priceText_;
    int price_ = 0;
    bool isWaitingConfirm_ = false;
};
