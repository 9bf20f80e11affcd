#pragma once
// The asset that holds a hand-written map. One that is not valid still loads, with a warning.

#include "engine/assets/Definition.h"
#include "game/overworld/manual/ManualMapDefinition.h"

namespace Game::Scene::OverWorld {

struct ManualMapDefinitionSO : Definition {
    static constexpr const char* kFolder = "ManualMap";

    void Fields(JsonRecord& json) override;

    ManualMapDefinition definition;
};

} // namespace Game::Scene::OverWorld
