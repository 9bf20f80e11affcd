#pragma once
// What the run needs of the overworld and of the scripted events, which lie on the floor above. The game scene wires
// their components to the run manager, which may call them before they have woken.

#include <string>
#include <vector>

#include "game/run/save/MapSaveData.h"
#include "game/services/definitions/MapConfigSO.h"

class IRunMap {
public:
    using RoomConfigs = OrderedMap<MapNodeType, RoomTypeConfig>;

    virtual void InitMap(int seed, const RoomConfigs& roomConfigs) = 0;
    virtual void InitMap(const MapSaveData& saved, const RoomConfigs& roomConfigs) = 0;
    virtual MapSaveData ToSaveData() const = 0;

protected:
    ~IRunMap() = default;
};

class IRunEvents {
public:
    // The layer is the chapter's index.
    virtual void DisplayRandomEvent(int layer) = 0;
    virtual std::vector<std::string> CaptureShownLuaEventIds() const = 0;
    virtual void RestoreShownLuaEventIds(const std::vector<std::string>& ids) = 0;
    virtual void ResetShownLuaEventIds() = 0;

protected:
    ~IRunEvents() = default;
};
