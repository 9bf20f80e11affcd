#pragma once
// The detect mode: a small copy, which it owns, stands over every card on the table that has merge formulas, and a
// click on one opens them.

#include "engine/scene/SceneObject.h"

class Text;

namespace Game::UI {
class IMergeFormulaTarget;
}

class MergeDetectPanel final : public Component {
public:
    static Ref<MergeDetectPanel> Build();

    void StartDetect();
    void EndDetect();
    // Returns every handle, whoever took it.
    static void ClearInput();

    void Update() override;
    void OnDisable() override { ClearCardButton(); }

private:
    void GenerateCardButton(const Ref<Game::UI::IMergeFormulaTarget>& target);
    void OpenFormula(const Ref<Game::UI::IMergeFormulaTarget>& target);
    void ClearCardButton();

    Ref<SceneObject> detectRect_;
    Ref<SceneObject> copies_;
    Ref<Text> hint_;
};
