#pragma once
// The shape of a skill card that is played on a card on the board and then on a cell.

#include "game/cards/usage/TwoStepUsage.h"

namespace Game::Cards::Usage {

class UBase_HandleOneCardAndOneGrid : public TwoStepUsage {
public:
    virtual bool IsTargetCard(const Shared<Card>& target) = 0;
    virtual bool IsTargetGrid(const Ref<CardGrid>& grid) = 0;

protected:
    Routine StartExecute() override;

    Ref<CardDriver> targetCardDriver;
    Ref<CardGrid> targetGrid;

private:
    Ref<CardDriver>& FirstTarget() override { return targetCardDriver; }
    bool AcceptsFirst(const Shared<Card>& target) override { return IsTargetCard(target); }
    void MarkSecondCandidates() override;
    void HoverSecond(const Ref<CardGrid>& grid, bool entered) override;
    bool TryChooseSecond(const Ref<CardGrid>& grid) override;
    void ForgetSecond() override { targetGrid = nullptr; }
};

} // namespace Game::Cards::Usage
