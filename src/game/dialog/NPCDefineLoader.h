#pragma once
// The table of speakers by type. It is filled at start-up, or on first use, and lasts for the process.

#include <optional>

#include "game/dialog/NPCDefineSO.h"

class NPCDefineLoader {
public:
    static constexpr const char* DataPath = "NPCDefine/";

    static void Init();
    // None, and logged, for a type without a definition.
    static Shared<const NPCDefineSO> GetData(NPCType type);

private:
    static inline std::optional<OrderedMap<NPCType, Shared<const NPCDefineSO>>> dic;
};
