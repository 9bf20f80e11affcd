/*
 * Lights the cells a card can attack, either for the card under the pointer or for a card and grid
 * given by the caller. One range shows at a time: the lit cells are remembered so that Clear can
 * switch them off before the next.
 */
#include "game/battle/AttackRangeRender.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/CardGrid.h"
#include "game/cards/Card.h"
#include "game/cards/CardDriver.h"
#include "game/cards/skill/CS_Attack.h"

void AttackRangeRender::ShowCardAttackRange() {
    cardDetecator_.RaycastHoverDetect(onCardEnter_, onCardExit_);
    // The detector reports no exit from a card that was destroyed under the pointer.
    if (showsHoveredCard_ && !(tempCard_ && IsOnBoard(tempCard_->Driver()))) Clear();
}

void AttackRangeRender::ShowCardAttackRange(const Ref<Card>& card, const Ref<CardGrid>& grid) {
    // The same pair again keeps its cells lit, with no new range search.
    if (!card || !grid || (card == tempCard_ && grid == tempGrid_)) return;
    Clear();
    tempCard_ = card;
    tempGrid_ = grid;
    buffer_ = GetGridInRange(card, grid);
    for (const auto& cell : buffer_) cell->ShowAttackRange(true, card->cardData->IsEnemy ? -1 : 1);
}

std::vector<Ref<CardGrid>> AttackRangeRender::GetGridInRange(const Ref<Card>& card, const Ref<CardGrid>& grid) {
    const auto attack = CS_Attack::GetAttackSkill(card);
    return attack ? attack->GetAttackRangeList(grid) : std::vector<Ref<CardGrid>>();
}

void AttackRangeRender::Clear() {
    // The buffer is emptied before the loop, and cells that have become null are skipped.
    for (const auto& cell : std::exchange(buffer_, {})) {
        if (cell) cell->ShowAttackRange(false);
    }
    tempCard_ = nullptr;
    tempGrid_ = nullptr;
    showsHoveredCard_ = false;
}

void AttackRangeRender::OnCardEnter(const Ref<SceneObject>& object) {
    const auto driver = object->Get<CardDriver>();
    if (!IsOnBoard(driver)) return;
    ShowCardAttackRange(driver->Card(), driver->TargetGrid());
    // Set last, because showing a new range runs Clear, which resets the flag.
    showsHoveredCard_ = true;
}
