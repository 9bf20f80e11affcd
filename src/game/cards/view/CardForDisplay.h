#pragma once
// A card laid out on the desk for the player to choose. The room owns its object.

#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "game/cards/description/IDescriberMessage.h"

class CardForDisplay final : public Component, public IDescriberMessage, public IHoverHandler, public IClickHandler {
public:
    explicit CardForDisplay(Ref<CardView> view) : cardView(std::move(view)) {}

    void Init(const Shared<Card>& newCard);
    const Shared<Card>& GetCard() const { return card; }

    std::vector<DescriberMessage> GetMessage() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    bool AcceptsClicks() const override { return !IsMute; }
    void Update() override;

    // The card's place in the room's layout, for putting it back.
    int ReturnID = 0;
    // Change it through Init.
    Shared<Card> card;
    const Ref<CardView> cardView;
    Signal<Ref<CardForDisplay>> OnCardClick;
    // Ignores clicks, and does not rise under the pointer.
    bool IsMute = false;

private:
    void Lift(bool lifted);

    float enterTimer_ = 0;
};
