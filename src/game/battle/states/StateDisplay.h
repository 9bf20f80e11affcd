#pragma once
// The hand view, in which cards are played: it drives the usage of the picked card, and the dragging of board cards.

#include "framework/fsm/MonoBaseState.h"
#include "game/battle/states/HandPicker.h"
#include "game/cards/CardsFwd.h"

class CardDraggerMgr;
class CardGrid;

class StateDisplay final : public MonoBaseState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit(Ref<MonoBaseState> nextState) override;

    // Picks a card from the hand.
    void Set(const Ref<CardDriver>& driver);
    // What a click on that cell does with the picked card. None puts the card back.
    void PlayAt(const Ref<CardGrid>& cell);
    // The picked card, until it is put back or its effect is over.
    const Shared<Card>& Selected() const { return selected_; }
    bool IsExecuting() const { return executing_; }

    Ref<CardDraggerMgr> dragMgr;
    // Where the picked card waits.
    Ref<SceneObject> CardReadyPosition;

private:
    void UpdateSelection();
    Routine Execute(Ref<CardGrid> cell);
    void CancelSelection();

    Shared<Card> selected_;
    Ref<CardDriver> target_;
    int savedHandIndex_ = 0;
    double selectedAt_ = 0;
    bool executing_ = false;
    RayDetector gridDetector_{Layer::Grid};
    HandPicker picker_{1};
};
