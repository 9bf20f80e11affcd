// Every relic type has exactly one definition that can be shown, whose description shows no raw token, and the relic
// pool is there.

#include "drive/validate/Validation.h"
#include "game/services/definitions/CardSkillSO.h"
#include "game/services/definitions/ItemPoolSO.h"

namespace {

// A relic's description has no parameters: each token names a card or relic (which the text rules check) or a skill.
void CheckTokens(Validation& validation, const ItemSO& relic, const std::set<std::string, std::less<>>& skills) {
    std::string_view text = relic.item->Description;
    for (auto start = text.find('{'); start != text.npos; start = text.find('{')) {
        text.remove_prefix(start + 1);
        const std::string_view token = text.substr(0, text.find('}'));
        const bool isFilled = token.starts_with("CardType.") || token.starts_with("ItemType.") ||
                              skills.contains(token.substr(0, token.size() - token.ends_with('*')));
        validation.Require(relic, isFilled && token.size() < text.size(), "the description would show {{{}}}", token);
    }
}

void CheckRelics(Validation& validation) {
    auto relics = validation.All<ItemSO>();
    for (const auto& relic : relics) validation.Require(*relic, relic->item != nullptr, "item: is missing");
    std::erase_if(relics, [](const auto& relic) { return !relic->item; });
    validation.RequireUnique(relics, "relic type", [](const ItemSO& relic) { return relic.item->type; });

    std::set<std::string, std::less<>> skills;
    for (const auto& skill : validation.All<CardSkillSO>()) skills.insert(skill->name);
    std::vector<ItemType> defined;
    for (const auto& relic : relics) {
        const PassiveItem& item = *relic->item;
        validation.Require(*relic, !item.Name.empty() && !item.Description.empty() && !item.Icon.empty(),
                           "item: needs a Name, a Description and an Icon");
        CheckTokens(validation, *relic, skills);
        defined.push_back(item.type);
    }
    for (const ItemType type : EnumValues<ItemType>()) {
        if (!Contains(defined, type)) validation.Report(ItemSO::kFolder, fmt::format("{} has no definition", type));
    }
    if (const auto pool = validation.One<ItemPoolSO>()) {
        validation.Require(*pool, !pool->itemPool.empty(), "itemPool: is empty");
    }
}
REGISTER_RULES(CheckRelics);

} // namespace
