#pragma once
// The kinds of room on the overworld map. UnInit is a node that has no room yet; HardFight is the elite battle.

#include "engine/core/Enum.h"

namespace Game::Scene::OverWorld {

NAMED_ENUM(MapNodeType, UnInit, Start, Fight, Store, Boss, Event, HardFight, Fire, Chest, Lake);

} // namespace Game::Scene::OverWorld

using Game::Scene::OverWorld::MapNodeType;
