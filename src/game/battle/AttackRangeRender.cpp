#include "game/battle/AttackRangeRender.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/CardGrid.h"
#include "game/cards/Card.h"
#include "game/cards/CardDriver.h"
#include "game/cards/skill/CS_Attack.h"

void AttackRangeRender::ShowCardAttackRange() {
    cardDetecator_.RaycastHoverDetect({this, &AttackRangeRender::OnCardEnter}, {this, &AttackRangeRender::Clear});
}

void AttackRangeRender::ShowCardAttackRange(const Ref<Card>& card, const Ref<CardGrid>& grid) {
    if (!card || !grid || (card == tempCard_ && grid == tempGrid_)) return;
    Clear();
    tempCard_ = card;
    tempGrid_ = grid;
    const auto attack = CS_Attack::GetAttackSkill(card);
    if (!attack) return;
    buffer_ = attack->GetAttackRangeList(grid);
    for (const auto& cell : buffer_) cell->ShowAttackRange(true, card->cardData->IsEnemy ? -1 : 1);
}

void AttackRangeRender::Clear() {
    for (const auto& cell : std::exchange(buffer_, {})) {
        if (cell) cell->ShowAttackRange(false);
    }
    tempCard_ = nullptr;
    tempGrid_ = nullptr;
}

void AttackRangeRender::OnCardEnter(const Ref<SceneObject>& object) {
    if (const auto driver = object->Get<CardDriver>()) ShowCardAttackRange(driver->Card(), driver->TargetGrid());
}
