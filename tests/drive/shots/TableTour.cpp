// The table built from the engine's parts alone, in a scene of its own.

#include "drive/TableScene.h"
#include "drive/shots/Shots.h"
#include "engine/scene/Scene.h"

namespace {

void TourTable(GameSession& game, const Snap& snap) {
    Scene::Register("Table", BuildTableScene);
    Scene::Load("Table");
    game.Wait(1);
    snap("scene");
}

} // namespace

REGISTER_TOUR("table", TourTable);
