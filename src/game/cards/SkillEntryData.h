#pragma once
// The saved form of one skill, tag or buff on a card.

#include <string>

class JsonRecord;

namespace Game::Cards {

struct SkillEntryData {
    // The name of the skill's asset.
    std::string soName;
    int layer = 0;
    bool isMergeable = false;

    void Fields(JsonRecord& json);
    bool operator==(const SkillEntryData&) const = default;
};

} // namespace Game::Cards

using Game::Cards::SkillEntryData;
