/*
 * Targeting and execution both draw on the same filtered list of the run's formulas, so a plant
 * without a usable one cannot be chosen. Execution picks one formula at random, builds the partner
 * card, swaps the merged card in on the board and announces the merge.
 */
#include "game/cards/merge/FormulaManager.h"
#include "game/run/RogueManager.h"
#include "game/services/definitions/MergeSO.h"
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Merges a plant on the spot, with the partner that one of its unlocked formulas asks for.
class U_LiWuHe final : public PlayedOnCard {
    // None outside a run.
    static Shared<FormulaManager> RunFormulas() {
        const auto run = RogueManager::Instance();
        return run && run->GetPlayer() ? run->GetPlayer()->FormulaManager : nullptr;
    }

    static FormulaManager::Formulas GetAvailableIngredientFormulas(CardType sourceType) {
        const auto formulas = RunFormulas();
        if (!formulas) return {};
        return Filtered(formulas->GetAvailableFormulas(sourceType), [sourceType](const auto& formula) {
            return formula->cardA == sourceType || formula->cardB == sourceType;
        });
    }

    bool IsTargetType(const Shared<Card>& target) override {
        return target->cardData->IsFriendlyCreature() &&
               !GetAvailableIngredientFormulas(target->cardData->CardType).empty();
    }

    Routine HandleExecute() override {
        const auto plant = targetCardDriver->Card();
        const auto formulas = GetAvailableIngredientFormulas(plant->cardData->CardType);
        // A list that is not empty also means RunFormulas() found a manager, which the loop below
        // relies on.
        if (!IsOnBoard(targetCardDriver) || formulas.empty()) co_return;
        const auto formula = Random().Pick(formulas);
        // The plant may be either half. As cardA it meets cardB on the first try; as cardB it is
        // first paired with its own type, and cardA follows if that yields nothing.
        for (const CardType partnerType : {formula->cardB, formula->cardA}) {
            const auto partner = CardFactory::CreateCard(partnerType);
            const auto merged = RunFormulas()->TryGetMergedCard(plant, partner);
            if (!merged) continue;
            targetCardDriver->ReplaceAs(merged);
            EventMgr::Trigger(GameEventMessage::OnCardMerged{
                .sourceCardA = plant, .sourceCardB = partner, .mergedCard = merged, .isInBattle = true});
            co_await Seconds(0.25f);
            co_return;
        }
    }
};
REGISTER_USAGE(U_LiWuHe);

} // namespace Game::Cards::Usage
