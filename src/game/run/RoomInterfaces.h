#pragma once
// How the rooms that take parameters are prepared, between being made and being entered:
//   switcher->Switch(SceneType::Chest, [](Ref<SceneBase> room) { room.As<IChestRoom>()->Init(1, false); });

#include "engine/core/Tracked.h"
#include "game/run/SceneCardOptionConfig.h"

struct BattleConfig;

class IBattleRoom {
public:
    virtual void Init(Shared<const BattleConfig> config) = 0;

protected:
    ~IBattleRoom() = default;
};

class IChestRoom {
public:
    virtual void Init(int itemCount, bool isBossItem) = 0;

protected:
    ~IChestRoom() = default;
};

class ICardOptionRoom {
public:
    virtual void Init(const SceneCardOptionConfig& config) = 0;

protected:
    ~ICardOptionRoom() = default;
};
