#pragma once
// The pile view, which refills an empty draw pile and goes straight back to the board view, and the draw of one card
// out of three. It owns the window of that draw, and the cards while they are on offer.

#include <vector>

#include "framework/fsm/MonoBaseState.h"
#include "game/cards/CardsFwd.h"

class DrawCardUI;
class VirtualCamera;

class StateDraw final : public MonoBaseState {
public:
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit(Ref<MonoBaseState> nextState) override;

    // Offers the top cards of the draw pile. The chosen one joins the hand and the others are discarded.
    void OfferCards();

    Ref<VirtualCamera> pileCamera;
    int optionCount = 3;

private:
    void OnCardSelect(Shared<Card> chosen);

    // None before the first offer.
    Ref<DrawCardUI> optionUI_;
    std::vector<Shared<Card>> offered_;
};
