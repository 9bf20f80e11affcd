// No two files of one folder that is searched by bare name share that name: a reference would quietly find the first,
// and the other could never be reached.

#include "drive/validate/Validation.h"
#include "game/dialog/NPCDefineSO.h"
#include "game/overworld/manual/ManualMapDefinitionSO.h"
#include "game/services/definitions/AudioClipSO.h"
#include "game/services/definitions/BattleConfig.h"
#include "game/services/definitions/BattleEnvironmentSO.h"
#include "game/services/definitions/CardConfig.h"
#include "game/services/definitions/CardFamilySO.h"
#include "game/services/definitions/CardPoolSO.h"
#include "game/services/definitions/CardSkillSO.h"
#include "game/services/definitions/CardUsageSO.h"
#include "game/services/definitions/ItemSO.h"
#include "game/services/definitions/MapConfigSO.h"
#include "game/services/definitions/MergeSO.h"
#include "game/services/definitions/PlayerInitialDataSO.h"

namespace {

using Game::Scene::OverWorld::ManualMapDefinitionSO;

// The folder of every class that a definition, a save or the code finds by name.
constexpr std::array kSearchedFolders{
    AudioClipSO::kFolder,
    BattleConfig::kFolder,
    BattleEnvironmentSO::kFolder,
    CardConfig::kFolder,
    CardFamilySO::kFolder,
    CardPoolSO::kFolder,
    CardSkillSO::kFolder,
    CardUsageSO::kFolder,
    ItemSO::kFolder,
    ManualMapDefinitionSO::kFolder,
    MapConfigSO::kFolder,
    MergeSO::kFolder,
    NPCDefineSO::kFolder,
    PlayerInitialDataSO::kFolder,
};

void CheckNames(Validation& validation) {
    for (const char* folder : kSearchedFolders) {
        std::map<std::string, std::string, std::less<>> firstByName;
        for (const std::string& assetName : AssetIndex::List(folder, AssetKind::Definition)) {
            const std::string_view name = AssetIndex::BareName(assetName);
            const auto [first, isNew] = firstByName.try_emplace(std::string(name), assetName);
            if (isNew) continue;
            validation.Report(assetName + ".json",
                              fmt::format("the name {} is also that of {}.json", name, first->second));
        }
    }
}
REGISTER_RULES(CheckNames);

} // namespace
