/*
 * Puts the relics' modifiers back to neutral: switches off, bonuses and the damage cap at 0, and
 * the health multiplier at 1, since it is a factor.
 */
#include "game/run/GameGloabalState.h"

void GameGloabalState::ClearState() {
    IgnoreFriendlyHealthUpperLimit = false;
    FriendlyCardFirstTurnExtraActionEnabled = false;
    FriendlyPlantFragilePactActive = false;
    FriendlyPlantMaxHealthBonus = 0;
    FriendlyVenomLayerPersist = false;
    GlobalExtraVenomLayerOnGain = 0;
    FriendlyElectricitySpreadBonus = 0;
    FriendlySunPerTurnBonus = 0;
    FriendlyExtraDrawPerTurn = 0;
    FriendlyMaxHandSizeBonus = 0;
    CardRewardOptionBonus = 0;
    PlayerSingleHitDamageCap = 0;
    PlayerMaxHealthMultiplier = 1;
}
