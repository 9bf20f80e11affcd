#pragma once
// The definition of one battle, listed by ConfigLoader. A save refers to it by its name.

#include <string_view>
#include <vector>

#include "engine/assets/Definition.h"
#include "game/services/definitions/BattleEnvironmentSO.h"
#include "game/services/definitions/CardType.h"

struct BattleConfig : Definition {
    // An enemy that stands on the board from the start.
    struct AcurateCardSet {
        void Fields(JsonRecord& json);

        int row = 0;
        int col = 0;
        CardType cardType{};
        int extraHealth = 0;
        int extraDamage = 0;
    };

    // An enemy that enters a lane.
    struct CardSet {
        void Fields(JsonRecord& json);

        int col = 0;
        CardType type{};
        int extraHealth = 0;
        int extraDamage = 0;
    };

    // One wave.
    struct Turn {
        void Fields(JsonRecord& json);

        std::vector<CardSet> CardSetList;
    };

    static constexpr const char* kFolder = "BattleConfig";

    void Fields(JsonRecord& json) override;
    // Whether the battle room can add what an entry names. The room skips a blank one, so that is valid too.
    static bool IsValidAdditionalBattleSceneScript(std::string_view name);

    BattleType battleType = BattleType::Normal;
    NPCType OpoonentType = NPCType::Zombie;
    std::vector<AcurateCardSet> initialCardConfig;
    // The battle cannot be won before all of these have passed.
    std::vector<Turn> turnList;
    Shared<BattleEnvironmentSO> EnvironmentSO;
    bool OverrideMusic = false;
    // A clip's name.
    std::string OverrideMusicClip;
    // Class names of components to add to the battle scene.
    std::vector<std::string> AdditionalBattleSceneScriptList;
};
