#pragma once
// What everything that can open the merge formula panel shares.

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/cards/CardsFwd.h"

enum class CardType : int;

namespace Game::UI {

class IMergeFormulaTarget;

class MergeFormulaTargetUtility {
public:
    // The run's registry, or the global one outside a run.
    static FormulaManager& GetFormulaManager();
    // The card types in the run's deck; empty outside a run.
    static std::vector<CardType> GetDeckTypes();
    static bool HasFormula(CardType type);
    // False when the target cannot open, or the scene has no panel.
    static bool TryOpen(const Ref<IMergeFormulaTarget>& target);
    static Ref<IMergeFormulaTarget> FindTarget(const Ref<SceneObject>& object);
    // The active ones that offer themselves to the detect mode.
    static std::vector<Ref<IMergeFormulaTarget>> FindAllTargetsInScene();
};

} // namespace Game::UI

using Game::UI::MergeFormulaTargetUtility;
