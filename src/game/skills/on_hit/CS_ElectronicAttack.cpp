/*
 * Puts the buff on the struck card, in the amount read from "value", and then plays the sound at
 * that card's position.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/OnHitSkill.h"

namespace Game::Cards::Skill {

// Every strike leaves Electricity.
class CS_ElectronicAttack final : public StatusStrikeSkill {
    void OnHit(Ref<CardDriver> target) override {
        target->Skills().AddCardBuff("Electricity", GetVal("value"));
        PlaySoundAt("Electricity", target->Position());
    }
};
REGISTER_SKILL(CS_ElectronicAttack);

} // namespace Game::Cards::Skill
