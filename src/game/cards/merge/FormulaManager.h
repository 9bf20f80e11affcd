#pragma once
// The merge formulas of one run. It owns copies of the formula assets, so a lock or an unlock changes nothing else.

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/cards/CardsFwd.h"
#include "game/cards/merge/FormulaUnlockSaveData.h"

class FormulaManager final : public Tracked {
public:
    using Formula = Shared<MergeSO>;
    using Formulas = std::vector<Formula>;

    FormulaManager() { InitMergeSO(); }
    // For screens that show formulas outside a run.
    static FormulaManager& GloabalFormulaManager();

    void InitMergeSO();
    // Of two formulas with the same ingredients, the first registered is the one that merges.
    void RegisterFormula(const Formula& formula);

    // The order of the ingredients never matters. These three find locked formulas too.
    Formula TryGetMergeFormula(CardType typeA, CardType typeB) const;
    bool IsMergeable(CardType typeA, CardType typeB) const { return TryGetMergeFormula(typeA, typeB) != nullptr; }
    Formula FindFormula(CardType typeA, CardType typeB, CardType output) const;
    Formula GetFormulaByName(const std::string& formulaName) const;

    // Two different cards of one side.
    static bool CanMerge(const Shared<Card>& cardA, const Shared<Card>& cardB);
    bool IsMergeable(const Shared<Card>& cardA, const Shared<Card>& cardB) const;
    // A new friendly card with all that it inherits, or none. The ingredients are not touched.
    Shared<Card> TryGetMergedCard(const Shared<Card>& cardA, const Shared<Card>& cardB) const;

    // The formulas that have the type as an ingredient or as their output.
    Formulas GetAvailableFormulas(CardType type) const;
    Formulas GetLockedFormulas(CardType type) const;
    // The unlocked ones first.
    Formulas GetAllFormulasForType(CardType type) const;
    const Formulas& GetLockedFormulas() const { return locked_; }
    bool HasAnyAvailableFormula(CardType type) const { return !GetAvailableFormulas(type).empty(); }
    bool HasAnyLockedFormula(CardType type) const { return !GetLockedFormulas(type).empty(); }
    // True when some formula makes the type and all that do are locked.
    bool ShouldShowLockOnMergeFormulaIngredient(CardType ingredientType) const;

    // False only when there is no such formula.
    bool UnlockFormula(Formula formula);
    bool LockFormula(Formula formula);
    bool UnlockFormulaByTypes(CardType typeA, CardType typeB);
    std::vector<FormulaUnlockSaveData> GetUnlockedFormulaSaveData() const;
    void RestoreUnlockedFormulaSaveData(const std::vector<FormulaUnlockSaveData>& unlockedFormulas);
    void PrintAllFormulas() const;

    Signal<> OnFormulaStateChanged;

private:
    void SetLocked(const Formula& formula, bool locked);
    // Unlocks or locks, with the event and the log line; a formula already so only gives a warning.
    bool SwitchLock(const Formula& formula, bool locked);

    // In the order registered.
    Formulas all_;
    // Each formula is in one of these, in the order in which it got there.
    Formulas unlocked_;
    Formulas locked_;
};
