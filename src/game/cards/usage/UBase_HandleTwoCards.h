#pragma once
// The shape of a skill card that is played on two different cards on the board, one after the other.

#include "game/cards/usage/TwoStepUsage.h"

namespace Game::Cards::Usage {

class UBase_HandleTwoCards : public TwoStepUsage {
public:
    virtual bool IsTargetTypeFirst(const Shared<Card>& target) = 0;
    virtual bool IsTargetTypeSecond(const Shared<Card>& target) = 0;

protected:
    Routine StartExecute() override;

    Ref<CardDriver> firstCardDriver;
    Ref<CardDriver> secondCardDriver;

private:
    Ref<CardDriver>& FirstTarget() override { return firstCardDriver; }
    bool AcceptsFirst(const Shared<Card>& target) override { return IsTargetTypeFirst(target); }
    void MarkSecondCandidates() override;
    void HoverSecond(const Ref<CardGrid>& grid, bool entered) override;
    bool TryChooseSecond(const Ref<CardGrid>& grid) override;
    void ForgetSecond() override { secondCardDriver = nullptr; }

    Ref<CardDriver> SecondCandidateOn(const Ref<CardGrid>& grid);
};

} // namespace Game::Cards::Usage
