#pragma once
// Whether a user save that was read from disk could have been written by the game. Only what no play can store is a
// fault: a key or a speaker that this version does not know is another version's, and costs nothing.

#include <optional>
#include <string>

#include "engine/core/Callback.h"

struct NPCDialogTriggerCountSaveData;
struct UserSaveData;

// Whether the settings window can store the value under the key; true for a key that it does not show.
using SettingRule = Callback<bool(const std::string& key, int value)>;

// What is wrong with the record, for the log; none when it is sound. Without a rule every setting is taken.
std::optional<std::string> FindUserSaveFault(const UserSaveData& save, const SettingRule& settable);
// The same for the dialog counts alone, which the run save carries a copy of.
std::optional<std::string> FindDialogCountFault(const NPCDialogTriggerCountSaveData& counts);
