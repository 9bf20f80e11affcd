#pragma once
// The usage of creature cards: plants the card from the hand, moves it on the board, or merges it onto another.

#include "game/cards/usage/CardUsage.h"

namespace Game::Cards::Usage {

class Usage_Display : public CardUsage {
public:
    void OnEnterSelect() override;
    Routine ExecuteAtTargetGrid(Ref<CardGrid> grid, ExecuteEnd onExecuteEnd) override;
    void OnExit() override;
    void OnGridEnter(const Ref<SceneObject>& collider) override;
    void OnGridExit(const Ref<SceneObject>& collider) override;

    virtual bool IsPlantable(const Ref<CardGrid>& grid, const Ref<Card>& planted);
    virtual bool CanMergeAt(const Ref<CardGrid>& grid, const Ref<Card>& played);

protected:
    // Runs after the card was planted from the hand and its skills' own entry hooks are over.
    virtual Routine OnDisplay() { return {}; }
    virtual void MergeCard(const Ref<CardGrid>& grid);

private:
    Routine PlaceCard(Ref<CardGrid> targetGrid);
};

} // namespace Game::Cards::Usage
