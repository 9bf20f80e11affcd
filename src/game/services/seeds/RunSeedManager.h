#pragma once
// Hands out the seeds of a run's named streams. Each use of a stream gets a fresh seed, made from the base seed, the
// key and the number of earlier uses. The class owns those counts, and scene loads leave them alone.

#include <string_view>

#include "engine/core/Tracked.h"
#include "game/services/seeds/IGameRandom.h"
#include "game/services/seeds/RunRandomSaveData.h"
#include "game/services/seeds/RunRandomStreamKeys.h"

namespace Game {

class RunSeedManager {
public:
    static void Init(int baseSeed, const RunRandomSaveData& saveData = {});
    // Each counts as one use of the stream, and throws for a blank key.
    static int NextSeed(const std::string& streamKey);
    static Shared<IGameRandom> CreateRandom(const std::string& streamKey);
    static RunRandomSaveData CaptureSaveData();

    // Neither is ever negative.
    static int ComposeSeed(int runSeed, std::string_view streamKey, int counter);
    static int GetStableHash(std::string_view value);
};

} // namespace Game

using Game::RunSeedManager;
