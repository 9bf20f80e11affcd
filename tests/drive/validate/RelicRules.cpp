// Every relic type has exactly one definition that can be shown, with an icon of its own, whose description shows no
// raw token, and the relic pool is there. Each relic is offered only where its role allows, and the skills that relics
// teach have the classes that the relics look for.

#include "drive/validate/EventRules.h"
#include "drive/validate/Validation.h"
#include "game/events/GameEventMgr.h"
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

// The boss relics begin here; only a boss's chest gives them.
constexpr int kFirstBossRelic = 1000;
// These come from events only, as the price of a bargain.
constexpr std::array kEventOnly{ItemType::FragilePact, ItemType::UsurySunDebt, ItemType::WitherContract};
// The skill assets that relics give to cards, and the class by which the relics tell who has one already.
constexpr std::array<std::pair<const char*, const char*>, 3> kTaught{{
    {"践踏", "TAG_Trample"},
    {"稳重", "TAG_Heavy"},
    {"DirtyAttack", "CS_Dirty"},
}};

void CheckRoles(Validation& validation, const ItemSO& relic, const ItemPoolSO* pool) {
    const ItemType type = relic.item->type;
    const bool inPool = pool && std::ranges::any_of(pool->itemPool, [type](const auto& pooled) {
                            return pooled && pooled->item && pooled->item->type == type;
                        });
    if (static_cast<int>(type) >= kFirstBossRelic) {
        validation.Require(relic, relic.IsBossItem && !relic.ShowInStore,
                           "a boss relic needs IsBossItem, and ShowInStore false");
    }
    if (Contains(kEventOnly, type)) {
        validation.Require(relic, !relic.ShowInStore && !relic.ShowInGift,
                           "{} comes from events only: ShowInStore and ShowInGift must be false", type);
        if (pool) validation.Require(*pool, !inPool, "itemPool: {} comes from events only", type);
    }
}

void CheckEventDraws(Validation& validation) {
    const auto script = AssetIndex::ReadText(GameEventMgr::kScript);
    if (!script) return;
    for (const std::string& name : FindRelicsDrawnByEvents(*script)) {
        const auto type = EnumFromName<ItemType>(name);
        if (type && Contains(kEventOnly, *type)) {
            validation.Report(fmt::format("{}.lua", GameEventMgr::kScript),
                              fmt::format("an event draws {} at random, which only a bargain may give", name));
        }
    }
}

void CheckTaughtSkills(Validation& validation) {
    for (const auto& [asset, skillClass] : kTaught) {
        const auto skill = Definitions::Find<CardSkillSO>(asset);
        if (!skill) {
            validation.Report(CardSkillSO::kFolder, fmt::format("{} is missing, and relics give it", asset));
        } else {
            validation.Require(*skill, skill->ScriptObject == skillClass, "ScriptObject: relics give it as a {}",
                               skillClass);
        }
    }
}

void CheckRelics(Validation& validation) {
    auto relics = validation.All<ItemSO>();
    for (const auto& relic : relics) validation.Require(*relic, relic->item != nullptr, "item: is missing");
    std::erase_if(relics, [](const auto& relic) { return !relic->item; });
    validation.RequireUnique(relics, "relic type", [](const ItemSO& relic) { return relic.item->type; });
    validation.RequireOwnPictures(relics, "relic", [](const ItemSO& relic) { return std::array{relic.item->Icon}; });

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
    const auto pool = validation.One<ItemPoolSO>();
    if (pool) validation.Require(*pool, !pool->itemPool.empty(), "itemPool: is empty");
    for (const auto& relic : relics) CheckRoles(validation, *relic, pool.get());
    CheckEventDraws(validation);
    CheckTaughtSkills(validation);
}
REGISTER_RULES(CheckRelics);

} // namespace
