#pragma once
// Makes a card object an offer: it is dealt face down, answers the pointer, and reports when it is chosen.

#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneObject.h"
#include "framework/event/IEventMessage.h"
#include "game/cards/CardsFwd.h"

// An offered card is about to be marked, so every other one drops its mark.
struct OnSelectOneCardOptionMessage : IEventMessage {};

class CardOptionReceiver final : public Component, public IHoverHandler, public IClickHandler {
public:
    explicit CardOptionReceiver(Ref<CardDriver> card) : driver(std::move(card)) {}

    bool IsTurnFront() const { return isTurnFront_; }
    // It no longer answers the pointer, and lies straight.
    void Withdraw();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    bool AcceptsClicks() const override { return isSelectable_; }

    const Ref<CardDriver> driver;
    Signal<Ref<CardDriver>> OnSelectEvent;

private:
    Ref<SceneObject> Face() const;
    void Pose(float height, float turn) const;
    void SetFront(bool front);
    void TurnBack();
    void TurnFront();
    void Choose();
    void CancleOutline();

    bool isTurnFront_ = false;
    bool isSelectable_ = true;
};
