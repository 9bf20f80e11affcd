/*
 * Supplies the second step of a two-step selection, where the target is another card.
 * SecondCandidateOn decides for hovering and choosing alike.
 */
#include "game/cards/usage/UBase_HandleTwoCards.h"

#include "game/cards/CardDriver.h"
#include "game/cards/usage/TargetHighlight.h"
#include "game/cards/view/CardView.h"

namespace Game::Cards::Usage {

using namespace TargetHighlight;

Routine UBase_HandleTwoCards::StartExecute() { return SpendCardOn(HandleExecute(), "UBase_HandleTwoCards"); }

void UBase_HandleTwoCards::MarkSecondCandidates() {
    // This tests the type alone, so the first card can be outlined too; RefreshSelectionUI then
    // paints it as chosen.
    OutlineCandidates([this](const Shared<Card>& target) { return IsTargetTypeSecond(target); });
}

void UBase_HandleTwoCards::HoverSecond(const Ref<CardGrid>& grid, bool entered) {
    Outline(SecondCandidateOn(grid), entered ? kChosen : kCandidate);
}

bool UBase_HandleTwoCards::TryChooseSecond(const Ref<CardGrid>& grid) {
    // Assigned even on a miss, so a failed attempt leaves no earlier second card behind.
    secondCardDriver = SecondCandidateOn(grid);
    if (!secondCardDriver) return false;
    Outline(secondCardDriver, kChosen);
    secondCardDriver->CardView()->Shake();
    return true;
}

Ref<CardDriver> UBase_HandleTwoCards::SecondCandidateOn(const Ref<CardGrid>& grid) {
    const auto other = OtherCardOn(grid);
    // The first card cannot be its own partner, even when it fits the second type.
    return other && other != firstCardDriver && IsTargetTypeSecond(other->Card()) ? other : nullptr;
}

} // namespace Game::Cards::Usage
