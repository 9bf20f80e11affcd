#pragma once
// The battle room: sets a battle up from its definition as the room enters, and takes it down as the room is left.
// It owns the extra scripts that the definition names, which register with REGISTER_COMPONENT.

#include <string>

#include "engine/core/OrderedMap.h"
#include "game/run/RoomInterfaces.h"
#include "game/run/SceneBase.h"

class BattleManager;
class IBattleOpponent;

class SceneBattle final : public SceneBase, public IBattleRoom {
public:
    // Call it in the switch's callback, before the room enters. Without a definition the room goes back to the map.
    void Init(Shared<const BattleConfig> config) override;

    Routine OnBeginEnter() override;
    void OnEnter() override;
    Routine OnBeginExit() override;
    void OnExit() override;

    Ref<BattleManager> battleManager;

private:
    Routine InitSeq();
    Routine ReturnToMap();
    void StopPlay();
    void AddAddtionalScript();
    void RemoveAddtionalScript();

    Shared<const BattleConfig> config_;
    Ref<IBattleOpponent> opponent_;
    OrderedMap<std::string, Ref<Component>> additionalScripts_;
    RoutineHandle setUp_;
};
