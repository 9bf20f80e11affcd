#pragma once
// A shuffle that leaves the process-wide generator and the run's seeded streams alone.

#include <vector>

#include "engine/core/Random.h"

namespace Game::Cards::Skill {

struct ListExtensions {
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Entropy().Shuffle(list);
    }
};

} // namespace Game::Cards::Skill
