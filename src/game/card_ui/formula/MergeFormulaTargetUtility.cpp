/*
 * Gives the formula code one way to reach the registry, the deck, the targets and the panel.
 * Registry and deck are looked up anew on each call, so a change of player shows at once. Targets
 * are found by their interface, whatever kind of object carries it.
 */
#include "game/card_ui/formula/MergeFormulaTargetUtility.h"

#include "engine/core/Lists.h"
#include "engine/scene/Scene.h"
#include "game/card_ui/formula/MergeFormulaPanel.h"
#include "game/cards/CardData.h"
#include "game/cards/merge/FormulaManager.h"
#include "game/cards/merge/IMergeFormulaTarget.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"

namespace Game::UI {

FormulaManager& MergeFormulaTargetUtility::GetFormulaManager() {
    const auto player = RogueManager::ActivePlayer();
    // The global registry also serves a player who has none of their own.
    return player && player->FormulaManager ? *player->FormulaManager : FormulaManager::GloabalFormulaManager();
}

std::vector<CardType> MergeFormulaTargetUtility::GetDeckTypes() {
    std::vector<CardType> types;
    if (const auto player = RogueManager::ActivePlayer()) {
        // One entry is added per card, so a type held twice appears twice.
        for (const auto& entry : player->GetCards()) types.push_back(entry->CardType);
    }
    return types;
}

bool MergeFormulaTargetUtility::HasFormula(CardType type) {
    return !GetFormulaManager().GetAllFormulasForType(type).empty();
}

bool MergeFormulaTargetUtility::TryOpen(const Ref<IMergeFormulaTarget>& target) {
    const auto panel = MergeFormulaPanel::Instance();
    if (!target || !target->CanOpenMergeFormula() || !panel) return false;
    panel->Show(target->MergeFormulaCardType());
    // True means that the request reached the panel, which may still change nothing, as for a type
    // already shown.
    return true;
}

Ref<IMergeFormulaTarget> MergeFormulaTargetUtility::FindTarget(const Ref<SceneObject>& object) {
    // A null result is fine for TryOpen, so the two can be chained without a check.
    return object ? object->Get<IMergeFormulaTarget>() : nullptr;
}

std::vector<Ref<IMergeFormulaTarget>> MergeFormulaTargetUtility::FindAllTargetsInScene() {
    return Filtered(::Scene::FindComponents<IMergeFormulaTarget>(), [](const Ref<IMergeFormulaTarget>& target) {
        // Being active belongs to the component and not to the interface, hence the cast.
        return target.As<Component>()->IsActiveAndEnabled() && target->CanOpenFromDetect() &&
               target->CanOpenMergeFormula();
    });
}

} // namespace Game::UI
