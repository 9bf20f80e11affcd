// Every hand-written map can be built: the validator's first fault is reported in its own words.

#include "drive/validate/Validation.h"
#include "game/overworld/manual/ManualMapDefinitionSO.h"

namespace {

using Game::Scene::OverWorld::ManualMapDefinitionSO;

void CheckManualMaps(Validation& validation) {
    for (const auto& map : validation.All<ManualMapDefinitionSO>()) {
        std::string fault;
        validation.Require(*map, map->definition.Validate(fault), "definition: {}", fault);
    }
}
REGISTER_RULES(CheckManualMaps);

} // namespace
