#pragma once
// The shape of a skill card that is played on one card on the board.

#include "game/cards/usage/CardUsage.h"

namespace Game::Cards::Usage {

class UBase_HandleOneCard : public CardUsage {
public:
    void OnEnterSelect() override;
    Routine ExecuteAtTargetGrid(Ref<CardGrid> grid, ExecuteEnd onExecuteEnd) override;
    void OnExit() override;
    void OnGridEnter(const Ref<SceneObject>& collider) override;
    void OnGridExit(const Ref<SceneObject>& collider) override;

    virtual bool IsTargetType(const Shared<Card>& target) = 0;

protected:
    virtual Routine StartExecute();
    virtual Routine HandleExecute() = 0;

    // Set while the effect runs.
    Ref<CardDriver> targetCardDriver;

private:
    Ref<CardDriver> CandidateOn(const Ref<CardGrid>& grid);
};

} // namespace Game::Cards::Usage
