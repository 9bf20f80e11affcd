#pragma once
// What a won battle gives, and where the run goes from there.

#include "game/services/definitions/GameEnums.h"

namespace BattleRewards {

void RewardMoney(BattleType type);
// After a boss the run moves on to its next map first, or ends when there is none.
void LeaveForRewards(BattleType type);

} // namespace BattleRewards
