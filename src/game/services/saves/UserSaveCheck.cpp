#include "game/services/saves/UserSaveCheck.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "game/services/saves/UserSaveData.h"

namespace {

// The window shows 9 settings, 8 speakers count their reactions to some 30 messages: ten times that, and more.
constexpr int kMaxSettings = 100;
constexpr int kMaxSpeakers = 100;
constexpr int kMaxCountedMessages = 500;
// The counts are copied anew at most once for each save of a run, a few dozen a run: a player who saved a hundred
// times a day for a thousand years would not reach this, and a copy within it can be counted on for ever without
// reaching the largest int.
constexpr int kMaxSaveCount = 100'000'000;

} // namespace

std::optional<std::string> FindUserSaveFault(const UserSaveData& save, const SettingRule& settable) {
    if (Count(save.intSettings) > kMaxSettings) return fmt::format("{} settings", save.intSettings.size());
    for (const IntUserSettingEntry& setting : save.intSettings) {
        if (settable && !settable(setting.key, setting.value)) {
            return fmt::format("the setting {} is {}", setting.key, setting.value);
        }
    }
    return FindDialogCountFault(save.npcDialogTriggerCounts);
}

std::optional<std::string> FindDialogCountFault(const NPCDialogTriggerCountSaveData& counts) {
    if (counts.saveCount < 0 || counts.saveCount > kMaxSaveCount) {
        return fmt::format("the dialog counts were saved {} times", counts.saveCount);
    }
    const auto& speakers = counts.entries;
    if (Count(speakers) > kMaxSpeakers) return fmt::format("{} speakers", speakers.size());
    for (const NPCDialogNpcCountSaveData& speaker : speakers) {
        if (Count(speaker.eventCounts) > kMaxCountedMessages) {
            return fmt::format("{} counts for {}", speaker.eventCounts.size(), speaker.npcId);
        }
        for (const NPCDialogEventCountSaveData& count : speaker.eventCounts) {
            if (count.triggerCount < 0) return fmt::format("{} has a count of {}", speaker.npcId, count.triggerCount);
        }
    }
    return std::nullopt;
}
