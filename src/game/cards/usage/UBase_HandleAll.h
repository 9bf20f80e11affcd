#pragma once
// The shape of a skill card without a target: it is played by being carried far enough to the right.

#include "engine/core/Math.h"
#include "game/cards/usage/CardUsage.h"

class UBase_HandleAll : public CardUsage {
public:
    void OnEnterSelect() override;
    // The cell plays no part.
    Routine ExecuteAtTargetGrid(Ref<CardGrid> grid, ExecuteEnd onExecuteEnd) override;
    void OnExit() override;
    void OnGridEnter(const Ref<SceneObject>& collider) override;
    void OnGridExit(const Ref<SceneObject>& collider) override;

    // For the effect to choose the cards that it reaches.
    virtual bool IsTargetType(const Shared<Card>& target) = 0;
    static bool IsTargetGrid(const Ref<CardGrid>& grid);

protected:
    virtual Routine StartExecute();
    virtual Routine HandleExecute() = 0;

    // Where the way that the card must be carried begins.
    Vec3 originPos{0};
};
