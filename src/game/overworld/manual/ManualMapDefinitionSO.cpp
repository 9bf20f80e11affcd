/*
 * Passes the definition to the JSON record first, then validates the result and logs a fault as a
 * warning under the asset's name.
 */
#include "game/overworld/manual/ManualMapDefinitionSO.h"

#include "engine/assets/JsonRecord.h"
#include "engine/core/Log.h"

namespace Game::Scene::OverWorld {

void ManualMapDefinitionSO::Fields(JsonRecord& json) {
    json("definition", definition);
    if (std::string error; !definition.Validate(error)) Log::Warning("[ManualMapDefinitionSO] {}: {}", name, error);
}

} // namespace Game::Scene::OverWorld
