#pragma once
// One hit, shared between whoever strikes and the hurt routine, whose listeners may change it before it is applied.

#include "engine/core/Callback.h"
#include "game/cards/CardsFwd.h"
#include "game/services/definitions/GameEnums.h"

using CardCallback = Callback<void(Ref<CardDriver>)>;

struct AttackData {
    AttackType attackType = AttackType::Normal;
    int Damage = 0;
    bool IgnoreArmor = false;
    // Written by the hurt routine: what got past the armour, and how much of that was more than the health left.
    int FinalDamage = 0;
    int OverflowDamage = 0;
    // Called with the victim, before its death hooks.
    CardCallback OnKill;
    // None for damage without a source, and once the attacker's object is gone.
    Ref<ICardDriver> attacker;
    Ref<CardGrid> AttackerGrid;
    Ref<ICardDriver> hurter;
    // How far the victim's face is nudged back.
    float KnockForce = 0;
    // Dealt in answer to another hit, and so not answered in kind.
    bool IsCounter = false;

    // The attacker, when it is a card object.
    Ref<CardDriver> AttackerDriver() const;
};
