/*
 * The player picks a friendly card, then a cell. IsTargetGrid holds the whole rule for the second
 * pick, and the outlines ask it too, so what is highlighted matches what can be clicked. The
 * effect moves the occupant, if there is one, and then the chosen card.
 */
#include "game/cards/usage/TargetHighlight.h"
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Moves a plant to another cell, or swaps it with another plant. Each must be able to stand where it ends up.
class U_TransferHandGlove final : public UBase_HandleOneCardAndOneGrid {
    static bool MayStandOn(const CardDriver& plant, const CardGrid& cell) {
        const auto config = plant.Card()->Config();
        // A card without a config may stand nowhere.
        return config && Contains(config->plantableGridTypList, cell.gridType);
    }

    bool IsTargetCard(const Shared<Card>& target) override { return !target->IsEnemy(); }

    bool IsTargetGrid(const Ref<CardGrid>& grid) override {
        if (!grid || !IsOnBoard(targetCardDriver)) return false;
        const auto source = targetCardDriver->TargetGrid();
        if (grid == source || !MayStandOn(*targetCardDriver, *grid)) return false;
        const auto occupant = grid->GetCardDriver();
        // A swap must work both ways, so the occupant is tested against the cell that the chosen
        // card would leave.
        return !occupant || (IsOnBoard(occupant) && !occupant->IsEnemy() && MayStandOn(*occupant, *source));
    }

    void OnSelectUpdate() override {
        UBase_HandleOneCardAndOneGrid::OnSelectUpdate();
        if (selectStep == 2) RefreshSwapCandidateOutlines();
    }

    void RefreshSwapCandidateOutlines() {
        TargetHighlight::Outline(targetCardDriver, TargetHighlight::kChosen);
        for (const auto& ally : Friends()) {
            // The chosen card keeps its own outline, since its cell is the source and is refused.
            if (IsTargetGrid(ally->TargetGrid())) TargetHighlight::Outline(ally, TargetHighlight::kCandidate);
        }
    }

    Routine HandleExecute() override {
        if (!IsOnBoard(targetCardDriver)) co_return;
        if (const auto occupant = targetGrid->GetCardDriver()) {
            // The occupant goes first, while the chosen card still reports its old cell. In the
            // other order that cell would have to be saved beforehand.
            MoveTo(occupant, targetCardDriver->TargetGrid());
            Flash(occupant);
        }
        MoveTo(targetCardDriver, targetGrid);
        Flash(targetCardDriver);
        PlaySoundAt("move", targetGrid->Position(), 0.4f);
        co_await Seconds(0.2f);
    }
};
REGISTER_USAGE(U_TransferHandGlove);

} // namespace Game::Cards::Usage
