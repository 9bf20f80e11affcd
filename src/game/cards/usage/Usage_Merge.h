#pragma once
// Merges a dragged board card onto another and previews the result. The drag receiver owns it; it owns the previews.

#include "game/cards/usage/CardUsage.h"

namespace Game::Cards::Usage {

class Usage_Merge final : public CardUsage {
public:
    void OnEnterSelect() override;
    Routine ExecuteAtTargetGrid(Ref<CardGrid> grid, ExecuteEnd onExecuteEnd) override;
    void OnExit() override;
    void OnGridEnter(const Ref<SceneObject>& collider) override;
    void OnGridExit(const Ref<SceneObject>&) override { CleanMergeTip(); }

private:
    void CleanMergeTip();

    Ref<SceneObject> mergeTipUI_;
    Ref<SceneObject> mergeTipUIText_;
    Ref<CardGrid> currentTipGrid_;
};

} // namespace Game::Cards::Usage
