#include "game/services/saves/UserSaveCheck.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "game/services/saves/UserSaveData.h"

namespace {

// The window shows 9 settings, 8 speakers count their reactions to some 30 messages: ten times that, and more.
constexpr int kMaxSettings = 100;
constexpr int kMaxSpeakers = 100;
constexpr int kMaxCountedMessages = 500;

} // namespace

std::optional<std::string> FindUserSaveFault(const UserSaveData& save, const SettingRule& settable) {
    if (Count(save.intSettings) > kMaxSettings) return fmt::format("{} settings", save.intSettings.size());
    for (const IntUserSettingEntry& setting : save.intSettings) {
        if (settable && !settable(setting.key, setting.value)) {
            return fmt::format("the setting {} is {}", setting.key, setting.value);
        }
    }
    const auto& speakers = save.npcDialogTriggerCounts.entries;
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
