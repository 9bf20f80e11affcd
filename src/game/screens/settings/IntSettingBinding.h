#pragma once
// One of the player's settings: its key in the user save, its values, its effect and how the window names it.

#include <string>
#include <vector>

#include "engine/core/Callback.h"

struct IntSettingBinding {
    bool Allows(int value) const { return value >= min && value <= max; }

    std::string KeyID;
    std::string label;
    std::string help;
    int DefaultValue = 0;
    int min = 0;
    int max = 1;
    int step = 1;
    // The name of each value from 0 up; empty for a setting that is shown as a number.
    std::vector<std::string> options;
    Callback<void(int)> OnValueApplied;
};

// The game's settings, in the order shown.
std::vector<IntSettingBinding> BuiltInSettings();
// Whether the window can store the value under the key; true for a key that it does not show.
bool IsSettable(const std::string& key, int value);
