/*
 * Opens the card selection dialog for exactly one card, suspends until that selection has ended,
 * then hands the pick to the caller's callback.
 */
#include "game/usages/pick/PickOneCard.h"

#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/run/GameBattleState.h"

namespace Game::Cards::Usage {

Routine PickOneCard(std::vector<Shared<Card>> candidates, std::string prompt, Callback<void(Shared<Card>)> onPicked) {
    const auto dialog = UICardDisplayManager::Instance();
    if (!dialog || candidates.empty() || GameBattleState::IsGameEnd) co_return;
    const auto selection =
        dialog->OpenForSelection(std::move(candidates), nullptr, UICardDisplayManager::SortType::ByType,
                                 /*minPick=*/1, /*maxPick=*/1, std::move(prompt));
    co_await selection->Ended();
    // A selection that ended without a pick leaves the callback unrun.
    if (selection->picks.size() == 1) onPicked(selection->picks.front());
}

} // namespace Game::Cards::Usage
