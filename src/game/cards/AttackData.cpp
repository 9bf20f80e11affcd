/*
 * Casts the attacker here, where CardDriver's full definition is included.
 */
#include "game/cards/AttackData.h"

#include "game/cards/CardDriver.h"

Ref<CardDriver> AttackData::AttackerDriver() const { return attacker.As<CardDriver>(); }
