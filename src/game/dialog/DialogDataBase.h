#pragma once
// Owns the one live dialog table: that of the NPC loaded last. Every scene load drops it.

#include <optional>

#include "game/dialog/DialogDSLParser.h"

class DialogDataBase {
public:
    // False, and the table stays, when there is no such text asset.
    static bool InitMap(const std::string& assetName);
    // One of the key's sequences at random; none when it has none.
    static Shared<OponentSpeakSequence> Get(const std::string& key);
    static void Clear() { dialogMap.reset(); }

private:
    static inline std::optional<DialogTable> dialogMap;
};
