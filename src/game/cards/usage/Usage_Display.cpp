/*
 * Puts a creature card on an empty cell or merges it with a card on the board. The same two tests,
 * IsPlantable and then CanMergeAt, decide the marks on entering, the hover feedback and what a
 * click does. A click pays first; a merge happens at once, while PlaceCard runs as a battle
 * routine of its own.
 */
#include "game/cards/usage/Usage_Display.h"

#include "engine/core/Lists.h"
#include "game/battle/AttackRangeRender.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GridManager.h"
#include "game/battle/HandManager.h"
#include "game/cards/Card.h"
#include "game/cards/CardDriver.h"
#include "game/cards/skill/CardSkillBase.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/cards/usage/BoardMerge.h"
#include "game/cards/usage/TargetHighlight.h"
#include "game/cards/usage/UsageRegistry.h"
#include "game/services/definitions/CardConfig.h"
#include "game/services/input/ScopedInputLock.h"
#include "game/services/sound/SoundAt.h"

namespace Game::Cards::Usage {

using namespace TargetHighlight;

namespace {

constexpr float kPlantLockSeconds = 0.04f;

void ClearRangePreview() {
    if (const auto range = AttackRangeRender::Instance()) range->Clear();
}

} // namespace

bool Usage_Display::IsPlantable(const Ref<CardGrid>& grid, const Ref<Card>& planted) {
    // The cell must exist, be empty and have a type from the card's own list, so an occupied cell
    // can at best be a merge.
    return grid && grid->IsEmpty() && Contains(planted->Config()->plantableGridTypList, grid->gridType);
}

bool Usage_Display::CanMergeAt(const Ref<CardGrid>& grid, const Ref<Card>& played) {
    return BoardMerge::IsPossible(grid, played);
}

void Usage_Display::OnEnterSelect() {
    for (const auto& cell : GridManager::Instance()->grids) {
        if (IsPlantable(cell, card)) {
            cell->ShowLine(true);
        } else if (CanMergeAt(cell, card)) {
            Outline(cell->GetCardDriver(), kCandidate);
        }
    }
}

void Usage_Display::OnGridEnter(const Ref<SceneObject>& collider) {
    const auto cell = CellOf(collider);
    SetCellHovered(cell, true);
    if (IsPlantable(cell, card)) {
        if (const auto range = AttackRangeRender::Instance()) range->ShowCardAttackRange(card, cell);
    } else if (CanMergeAt(cell, card)) {
        Outline(cell->GetCardDriver(), kChosen);
    }
}

void Usage_Display::OnGridExit(const Ref<SceneObject>& collider) {
    const auto cell = CellOf(collider);
    SetCellHovered(cell, false);
    // Back to the candidate colour rather than off, since the card can still be chosen.
    if (CanMergeAt(cell, card)) Outline(cell->GetCardDriver(), kCandidate);
    ClearRangePreview();
}

void Usage_Display::OnExit() {
    ClearCellLines();
    ClearOutlines();
    ClearRangePreview();
}

Routine Usage_Display::ExecuteAtTargetGrid(Ref<CardGrid> grid, ExecuteEnd onExecuteEnd) {
    if (IsPlantable(grid, card)) {
        HandleCost();
        // Not awaited: success is reported without waiting for the skills' entry hooks to end.
        BattleManager::StartBattleRoutine(PlaceCard(grid));
    } else if (CanMergeAt(grid, card)) {
        HandleCost();
        MergeCard(grid);
    } else {
        onExecuteEnd(false);
        co_return;
    }
    onExecuteEnd(true);
}

void Usage_Display::MergeCard(const Ref<CardGrid>& grid) {
    if (const auto product = BoardMerge::Product(grid, card)) BoardMerge::Apply(grid, driver, product);
}

// Takes the cell by value, because it may still be running after ExecuteAtTargetGrid has returned.
Routine Usage_Display::PlaceCard(Ref<CardGrid> targetGrid) {
    // A card already on the board is only moved: it does not leave the hand, and neither skill
    // hooks nor OnDisplay run.
    if (driver->cardStateType == CardStateType::Battle) {
        PlaySoundAt("tap_LP", driver->Position());
        targetGrid->SetCard(driver, false, false);
        co_return;
    }
    // The shared pointer keeps the card alive across the awaits below, while the loop walks its
    // skills.
    const Shared<Card> planted = card.Pin();
    {
        // The lock lasts for this block, that is for the placing and 0.04 seconds more. The skill
        // hooks run after it is released.
        const ScopedInputLock lock("");
        PlaySoundAt("plant", driver->Position());
        if (const auto hand = HandManager::Instance()) hand->DepartCard(planted, true);
        targetGrid->SetCard(driver, false, true);
        co_await Seconds(kPlantLockSeconds);
    }
    for (const auto& skill : planted->SkillManager->GetSkillList()) {
        // A hook that was awaited may have cost the card its driver, so it is tested anew before
        // each skill and again before OnDisplay.
        if (!driver) co_return;
        if (skill->IsAlive()) co_await skill->OnCardDisplay(driver);
    }
    if (driver) co_await OnDisplay();
}

REGISTER_USAGE(Usage_Display);

} // namespace Game::Cards::Usage
