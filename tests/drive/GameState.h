#pragma once
// What the driver reads of the running game, as JSON.

#include <nlohmann/json.hpp>

using StateJson = nlohmann::ordered_json;

// The scene, the run and the battle, as far as they exist. It holds nothing that depends on the screen.
StateJson ReadGameState();
