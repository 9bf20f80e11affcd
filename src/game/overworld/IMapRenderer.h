#pragma once
// What the map manager asks of whatever shows its map.

#include "engine/core/Tracked.h"

namespace Game::Scene::OverWorld {

class Map;

class IMapRenderer {
public:
    virtual void GenerateNodeEntitys(const Shared<Map>& map) = 0;
    virtual void RemoveAllNodes() = 0;

protected:
    ~IMapRenderer() = default;
};

} // namespace Game::Scene::OverWorld
