#pragma once
// The figure across the table, as far as a battle needs it. The battle room looks for a component of this kind in the
// scene and does without when there is none.

#include "engine/core/Routine.h"
#include "game/services/definitions/GameEnums.h"

class IBattleOpponent {
public:
    virtual ~IBattleOpponent() = default;
    virtual Routine Appear(NPCType type) = 0;
    virtual Routine Hide() = 0;
};
