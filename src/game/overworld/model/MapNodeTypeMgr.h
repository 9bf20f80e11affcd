#pragma once
// Gives the nodes of a freshly walked grid their rooms: the fixed rows, then the chapter's quotas, then fights.

#include "game/overworld/model/MapNode.h"
#include "game/run/RunInterfaces.h"

namespace Game::Scene::OverWorld {

using RoomConfigs = IRunMap::RoomConfigs;

namespace MapNodeTypeMgr {

// Draws one shuffle from the process-wide generator.
void ReType(const MapGrid& grid, const RoomConfigs& roomConfigs);

} // namespace MapNodeTypeMgr
} // namespace Game::Scene::OverWorld
