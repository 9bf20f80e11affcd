#pragma once
// Where a card goes when its object leaves the battle.

#include "engine/core/Math.h"
#include "game/cards/CardsFwd.h"

// Files the card in its pile and arranges its return, if it has one. Does nothing outside a battle.
// True when the card is shown flying there from `worldPosition`, which takes the place of its death animation.
bool RouteLeavingCard(const Shared<Card>& card, Vec3 worldPosition);
