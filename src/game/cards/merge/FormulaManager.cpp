/*
 * Keeps the merge formulas in all_ and sorts each into unlocked_ or locked_ by its IsLocked flag.
 * InitMergeSO fills the lists through RegisterFormula, and SetLocked is the one place that moves a
 * formula between the two, so flag and lists agree. Merging asks all_ for the first formula that
 * joins two types and then looks at its lock, while the screens' queries filter the two sorted
 * lists. Player-facing changes go through SwitchLock, which also raises OnFormulaStateChanged;
 * registering and restoring stay silent.
 */
#include "game/cards/merge/FormulaManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/cards/Card.h"
#include "game/cards/CardFactory.h"
#include "game/cards/merge/MergeInheritance.h"
#include "game/services/definitions/ConfigLoader.h"
#include "game/services/definitions/MergeSO.h"

namespace {

using Formula = FormulaManager::Formula;
using Formulas = FormulaManager::Formulas;

// For a formula A + B, the types (B, A) pass by the second half, while (A, A) fails both.
bool Joins(const MergeSO& formula, CardType typeA, CardType typeB) {
    return (formula.cardA == typeA && formula.cardB == typeB) || (formula.cardA == typeB && formula.cardB == typeA);
}

// Keeps the order of the given list, and takes a formula once even if it names the type twice.
Formulas Naming(const Formulas& formulas, CardType type) {
    return Filtered(formulas, [type](const Formula& formula) {
        return formula->cardA == type || formula->cardB == type || formula->cardOutput == type;
    });
}

// Gives the earliest match or null. With all_ as input, the order of registration thus decides
// between formulas that share ingredients.
template <class Test>
Formula First(const Formulas& formulas, Test test) {
    const auto found = std::ranges::find_if(formulas, [&](const Formula& formula) { return test(*formula); });
    return found == formulas.end() ? nullptr : *found;
}

// A formula appears under each card type that it names.
void PrintByType(const Formulas& formulas, std::string_view prefix) {
    for (const CardType type : EnumValues<CardType>()) {
        for (const Formula& formula : Naming(formulas, type)) {
            Log::Info("{}{} + {} -> {}", prefix, formula->cardA, formula->cardB, formula->cardOutput);
        }
    }
}

} // namespace

FormulaManager& FormulaManager::GloabalFormulaManager() {
    // Built on the first call, and its constructor reads ConfigLoader::MergeSOList. That list has
    // to be filled by then, or the manager stays empty until InitMergeSO runs again.
    static FormulaManager manager;
    return manager;
}

void FormulaManager::InitMergeSO() {
    const auto& assets = ConfigLoader::MergeSOList;
    if (assets.empty()) {
        // Returns before the lists are cleared, so formulas from an earlier call survive.
        Log::Error("没有找到任何合成配方配置");
        return;
    }
    all_ = unlocked_ = locked_ = {};
    for (const auto& asset : assets) RegisterFormula(MakeShared<MergeSO>(*asset));
    Log::Info("配方管理器初始化完成，共加载 {} 个配方", assets.size());
}

void FormulaManager::RegisterFormula(const Formula& formula) {
    if (!formula) {
        Log::Warning("尝试注册空的配方");
    } else if (!Contains(all_, formula)) {
        all_.push_back(formula);
        // Files the new formula by the flag it came with; there is nothing to erase yet.
        SetLocked(formula, formula->IsLocked);
    }
}

void FormulaManager::SetLocked(const Formula& formula, bool locked) {
    formula->IsLocked = locked;
    // Erasing from both lists before the push keeps a formula from standing in two lists or twice
    // in one. It also means that setting the same state again moves the formula to the end.
    std::erase(unlocked_, formula);
    std::erase(locked_, formula);
    (locked ? locked_ : unlocked_).push_back(formula);
}

Formula FormulaManager::TryGetMergeFormula(CardType typeA, CardType typeB) const {
    return First(all_, [&](const MergeSO& formula) { return Joins(formula, typeA, typeB); });
}

Formula FormulaManager::FindFormula(CardType typeA, CardType typeB, CardType output) const {
    return First(all_,
                 [&](const MergeSO& formula) { return Joins(formula, typeA, typeB) && formula.cardOutput == output; });
}

Formula FormulaManager::GetFormulaByName(const std::string& formulaName) const {
    return First(all_, [&](const MergeSO& formula) { return formula.name == formulaName; });
}

// The pointer comparison rules out merging a card with itself; two separate cards of the same type
// are fine.
bool FormulaManager::CanMerge(const Shared<Card>& cardA, const Shared<Card>& cardB) {
    return cardA && cardB && cardA != cardB && cardA->IsTheSameForce(*cardB);
}

bool FormulaManager::IsMergeable(const Shared<Card>& cardA, const Shared<Card>& cardB) const {
    if (!CanMerge(cardA, cardB)) return false;
    const Formula formula = TryGetMergeFormula(cardA->cardData->CardType, cardB->cardData->CardType);
    // Only the first formula for the pair counts. If it is locked, the answer is no, even when a
    // later one with the same ingredients is unlocked.
    return formula && !formula->IsLocked;
}

Shared<Card> FormulaManager::TryGetMergedCard(const Shared<Card>& cardA, const Shared<Card>& cardB) const {
    if (!IsMergeable(cardA, cardB)) return nullptr;
    // Cannot be null here, because IsMergeable has just found the same formula.
    const Formula formula = TryGetMergeFormula(cardA->cardData->CardType, cardB->cardData->CardType);
    auto merged = CardFactory::CreateCard(formula->cardOutput);
    InheritFromIngredients(*merged, *cardA, *cardB);
    return merged;
}

Formulas FormulaManager::GetAvailableFormulas(CardType type) const { return Naming(unlocked_, type); }

Formulas FormulaManager::GetLockedFormulas(CardType type) const { return Naming(locked_, type); }

Formulas FormulaManager::GetAllFormulasForType(CardType type) const {
    Formulas formulas = GetAvailableFormulas(type);
    std::ranges::copy(GetLockedFormulas(type), std::back_inserter(formulas));
    return formulas;
}

bool FormulaManager::ShouldShowLockOnMergeFormulaIngredient(CardType ingredientType) const {
    const auto makesIt = [ingredientType](const MergeSO& formula) { return formula.cardOutput == ingredientType; };
    // With A + B -> X locked and C + D -> X unlocked the answer is false, since X can still be
    // made. A type that no formula makes gives false as well.
    return First(locked_, makesIt) && !First(unlocked_, makesIt);
}

bool FormulaManager::UnlockFormula(Formula formula) { return SwitchLock(formula, false); }

bool FormulaManager::LockFormula(Formula formula) { return SwitchLock(formula, true); }

bool FormulaManager::SwitchLock(const Formula& formula, bool locked) {
    if (!formula) return false;
    const char* const change = locked ? "锁定" : "解锁";
    if (formula->IsLocked == locked) {
        Log::Warning("配方 {} 已经{}", formula->name, change);
        // Already being in the wanted state counts as success, but raises no event.
        return true;
    }
    SetLocked(formula, locked);
    // Raised after the move, so that listeners who query the lists see the new state.
    OnFormulaStateChanged.Invoke();
    Log::Info("配方{}: {}", change, formula->name);
    return true;
}

bool FormulaManager::UnlockFormulaByTypes(CardType typeA, CardType typeB) {
    // An unknown pair gives a null formula, which SwitchLock answers with false.
    return UnlockFormula(TryGetMergeFormula(typeA, typeB));
}

std::vector<FormulaUnlockSaveData> FormulaManager::GetUnlockedFormulaSaveData() const {
    std::vector<FormulaUnlockSaveData> records;
    for (const Formula& formula : unlocked_) records.push_back({formula->cardA, formula->cardB, formula->cardOutput});
    return records;
}

// Only ever unlocks: a formula without a record keeps its state, and a record without a matching
// formula is skipped.
void FormulaManager::RestoreUnlockedFormulaSaveData(const std::vector<FormulaUnlockSaveData>& unlockedFormulas) {
    for (const auto& record : unlockedFormulas) {
        const Formula formula = FindFormula(record.cardA, record.cardB, record.cardOutput);
        // The lock test leaves formulas that are already unlocked at their place in the list.
        if (formula && formula->IsLocked) SetLocked(formula, false);
    }
}

void FormulaManager::PrintAllFormulas() const {
    Log::Info("=== 所有可用配方 ===");
    PrintByType(unlocked_, "");
    Log::Info("=== 所有锁定配方 ===");
    PrintByType(locked_, "[锁定] ");
}
