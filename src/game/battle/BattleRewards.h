#pragma once
// What a won battle gives, and where the run goes from there.

#include <vector>

#include "engine/core/Ref.h"
#include "game/cards/CardsFwd.h"
#include "game/services/definitions/GameEnums.h"

namespace BattleRewards {

void RewardMoney(BattleType type);
// After a boss the run moves on to its next map first, or ends when there is none. A switch that is under way is
// waited for.
void LeaveForRewards(BattleType type);
// Distinct epic cards of that pool, at least one and as many as it has; the ordinary draw when it has none.
std::vector<Shared<CardConfig>> GetBossLegendaryRewards(CardAccess access, int count);

} // namespace BattleRewards
