/*
 * Passes the attack on by reference, so a change BeforeHurt makes to it reaches whatever handles
 * the hurt afterwards.
 */
#include "game/skills/common/OnHurtSkill.h"

#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

void OnHurtSkill::OnAdd() { card->OnHurt.AddListener({this, &OnHurtSkill::OnHurt}); }

Routine OnHurtSkill::OnHurt(Shared<AttackData> attack, Ref<CardDriver> self) {
    if (self) BeforeHurt(*attack, self);
    co_return;
}

} // namespace Game::Cards::Skill
