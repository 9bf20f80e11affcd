#pragma once
// The player's settings as the rest of the game reads them: five process-wide flags and a change signal for each key.
// Only the settings binder writes the flags and raises the signals.

#include <map>
#include <string>

#include "engine/core/Signal.h"

class GameSettings {
public:
    static constexpr const char* kPostProcessKey = "game_postProcess";
    static constexpr const char* kBossScreenEffectKey = "boss_screen_effect";
    // 0 for two-step clicks, 1 for direct ones.
    static constexpr const char* kClickTypeKey = "click_type";

    static inline bool BossScreenEffectEnabled = true;
    static inline bool ViewSwitchEnabled = true;
    // A choice takes two clicks: one to mark it, one on the confirm button.
    static inline bool UseMobileClickType = false;
    // Reward cards are dealt face down.
    static inline bool NeedFlipCard = true;
    static inline bool UsePostProcess = true;

    // Raised with the stored value after it has been applied. A flag is on when its value is 0.
    static Signal<int>& OnChanged(const std::string& key) {
        static std::map<std::string, Signal<int>> signals;
        return signals[key];
    }
};
