/*
 * Hooks the card's OnDead and passes a derived skill the killer that BattleAttacker finds in the
 * attack. Without a driver the hook ends at once.
 */
#include "game/skills/common/OnDeathSkill.h"

#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"

namespace Game::Cards::Skill {

void OnDeathSkill::OnAdd() { card->OnDead.AddListener({this, &OnDeathSkill::OnDeathHook}); }

Routine OnDeathSkill::OnDeathHook(Shared<AttackData> attack, Ref<CardDriver> self) {
    if (self) co_await OnDead(BattleAttacker(*attack), self);
}

} // namespace Game::Cards::Skill
