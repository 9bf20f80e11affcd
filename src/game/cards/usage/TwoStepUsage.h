#pragma once
// What the two-target shapes share: the first click picks a card on the board and is reported as a failure that keeps
// the selection, and a line, which this class owns, runs from that card to the pointer.

#include <memory>

#include "game/cards/usage/CardUsage.h"

class Indicator;

namespace Game::Cards::Usage {

class TwoStepUsage : public CardUsage {
public:
    TwoStepUsage();
    ~TwoStepUsage() override;

    void OnEnterSelect() override;
    Routine ExecuteAtTargetGrid(Ref<CardGrid> grid, ExecuteEnd onExecuteEnd) override;
    void OnSelectUpdate() override;
    void OnExit() override;
    void OnGridEnter(const Ref<SceneObject>& collider) override { Hover(collider, true); }
    void OnGridExit(const Ref<SceneObject>& collider) override { Hover(collider, false); }
    bool ConsumeKeepSelectingAfterCurrentAttempt() override;

protected:
    virtual Routine StartExecute() = 0;
    virtual Routine HandleExecute() = 0;

    // 1 while the first target is awaited, 2 while the second is.
    int selectStep = 1;

private:
    virtual Ref<CardDriver>& FirstTarget() = 0;
    virtual bool AcceptsFirst(const Shared<Card>& target) = 0;
    virtual void MarkSecondCandidates() = 0;
    virtual void HoverSecond(const Ref<CardGrid>& grid, bool entered) = 0;
    // Keeps the second target when the cell gives a valid one.
    virtual bool TryChooseSecond(const Ref<CardGrid>& grid) = 0;
    virtual void ForgetSecond() = 0;

    Ref<CardDriver> FirstCandidateOn(const Ref<CardGrid>& grid);
    void ChooseFirst(const Ref<CardDriver>& target);
    void Hover(const Ref<SceneObject>& collider, bool entered);
    void RefreshSelectionUI();
    void ResetSelection();

    bool keepSelectingAfterCurrentAttempt_ = false;
    std::unique_ptr<Indicator> indicator_;
};

} // namespace Game::Cards::Usage
