#pragma once
// The shape of a skill card that is played on one cell.

#include "game/cards/usage/CardUsage.h"

namespace Game::Cards::Usage {

class UBase_HandleOneGrid : public CardUsage {
public:
    void OnEnterSelect() override;
    Routine ExecuteAtTargetGrid(Ref<CardGrid> grid, ExecuteEnd onExecuteEnd) override;
    void OnExit() override;
    void OnGridEnter(const Ref<SceneObject>& collider) override;
    void OnGridExit(const Ref<SceneObject>& collider) override;

    virtual bool IsTargetGrid(const Ref<CardGrid>& grid) = 0;

protected:
    virtual Routine StartExecute();
    virtual Routine HandleExecute() = 0;

    // Set while the effect runs.
    Ref<CardGrid> targetGrid;

private:
    Routine PlantEffect();
};

} // namespace Game::Cards::Usage
