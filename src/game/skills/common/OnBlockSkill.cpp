#include "game/skills/common/OnBlockSkill.h"

#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

void OnBlockSkill::OnAdd() {
    if (const auto move = Skills().TryGetSkill<CS_Move>())
        move->OnCardBlock.AddListener({this, &OnBlockSkill::OnCardBlock});
}

Routine OnBlockSkill::OnCardBlock(Ref<CardGrid> cell, Ref<CardDriver> self) {
    // An earlier skill may have killed the marcher, or already swapped it onto that cell.
    const auto blocker = cell->GetCardDriver();
    if (blocker && blocker != self && ::IsOnBoard(self)) co_await OnBlock(blocker, self);
}

} // namespace Game::Cards::Skill
