#pragma once
// The base of every hand-written JSON asset. Definitions keeps the loaded ones, which everybody shares and nobody
// changes: to change one, copy it. A class that other definitions refer to names its folder in `kFolder`.

#include <string>

#include "engine/core/Tracked.h"

class JsonRecord;

struct Definition {
    virtual ~Definition() = default;
    virtual void Fields(JsonRecord& json) = 0;

    // "CardConfig/Sunflower.json", for messages.
    std::string File() const { return assetName + ".json"; }

    // "Sunflower"
    std::string name;
    // "CardConfig/Sunflower"
    std::string assetName;
};
