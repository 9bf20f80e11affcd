#pragma once
// The menu's choices on their way into the game scene. It owns them until the next Reset.

#include "engine/core/Tracked.h"

struct CardFamilySO;
struct SaveData;

struct SceneDataBridge {
    static void Reset() {
        FirstPlayThisGame = false;
        cardFamilySO = nullptr;
        saveData = nullptr;
    }

    // The run opens with the tutorial.
    static inline bool FirstPlayThisGame = false;
    static inline Shared<CardFamilySO> cardFamilySO;
    // None starts a new run.
    static inline Shared<SaveData> saveData;
};

namespace SceneNames {
inline constexpr const char* kMenu = "Menu";
inline constexpr const char* kMain = "Main";
} // namespace SceneNames
