#pragma once
// The driver's `shots` verb: a picture of every screen. Each tour gets a fresh game at the menu, and registers itself:
//   REGISTER_TOUR("store", [](GameSession& game, const Snap& snap) { game.EnterRoom(SceneType::Store); snap("goods");
//   });

#include "drive/GameSession.h"
#include "framework/registry/Registry.h"

#define REGISTER_TOUR(name, ...) REGISTER_AT_START(Registry<Tour>::Add({name, __VA_ARGS__}))

// Saves the screen as <tour>_<name>.png.
using Snap = std::function<void(const std::string& name)>;

struct Tour {
    std::string name;
    std::function<void(GameSession& game, const Snap& snap)> visit;
};

// `only` names one tour, or is empty for all.
void RunShots(const std::string& folder, const SessionOptions& options, const std::string& only);
