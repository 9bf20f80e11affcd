#pragma once
// Passes the pointer's comings, goings and presses to the node under it. The map's view owns it and steps it.

#include "game/services/input/RayDetector.h"

namespace Game::Scene::OverWorld {

class MapNodeInteractor {
public:
    void Update();

private:
    RayDetector _mapNodeEntityDector{Layer::MapNode};
};

} // namespace Game::Scene::OverWorld
