#pragma once
// How often each seeded stream has been used: with the base seed, the whole random state that a run save owns.

#include <string>

#include "engine/core/OrderedMap.h"

class JsonRecord;

namespace Game {

struct RunRandomSaveData {
    void Fields(JsonRecord& json);

    OrderedMap<std::string, int> counters;
};

} // namespace Game

using Game::RunRandomSaveData;
