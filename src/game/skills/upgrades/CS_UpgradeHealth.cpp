#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

// Raises its card's stored health and health limit when it is granted.
class CS_UpgradeHealth final : public CardSkillBase {
    void OnAdd() override {
        // A grant is recorded after this hook, so data that lists the skill already holds its health.
        const auto& entries = Data().SkillEntries;
        if (std::ranges::find(entries, SkillSO->name, &SkillEntryData::soName) != entries.end()) return;
        Data().MaxHealth += GetVal("value");
        Data().SetHealth(Data().Health() + GetVal("value"));
    }

    void OnRemove() override { Data().SetHealth(Data().Health() - GetVal("value")); }
};
REGISTER_SKILL(CS_UpgradeHealth);

} // namespace Game::Cards::Skill
