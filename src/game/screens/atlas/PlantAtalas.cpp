/*
 * Fills the collection view from the loaded definitions. The three card pages share OpenCardPage,
 * which makes the cards if there are none yet and hands the view those that pass the page's own
 * test. The relic page works from item definitions alone and makes no cards. A page gives the view
 * its contents first and its title after, and shows nothing when the view has no instance.
 */
#include "game/screens/atlas/PlantAtalas.h"

#include <set>

#include "engine/core/Lists.h"
#include "game/cards/Card.h"
#include "game/cards/CardFactory.h"
#include "game/services/definitions/CardPoolMgr.h"
#include "game/services/definitions/CardPoolSO.h"
#include "game/services/definitions/ConfigLoader.h"

namespace {

using SortType = UICardDisplayManager::SortType;

// The set moves into the returned filter, which therefore owns its types and can be called after
// the function that made it has returned.
auto IsOneOf(std::set<CardType> types) {
    return [types = std::move(types)](const Shared<Card>& card) { return types.contains(card->cardData->CardType); };
}

// Without a configuration for the creature pool the set stays empty, and a filter built on it lets
// no card through.
std::set<CardType> CreaturePoolCardTypes() {
    std::set<CardType> types;
    if (const auto pool = CardPoolMgr::GetConfig(CardAccess::Creature)) {
        for (const auto& config : pool->cards) {
            if (config && config->CardClass == CardClass::Creature) types.insert(config->CardType);
        }
    }
    return types;
}

// Several formulas may give the same card; the set holds it once.
std::set<CardType> MergeOutputCardTypes() {
    std::set<CardType> types;
    for (const auto& formula : ConfigLoader::MergeSOList) types.insert(formula->cardOutput);
    return types;
}

} // namespace

// An empty list is the sign that cards must be made, so after ForgetCards the next card page
// builds them all again.
void PlantAtalas::EnsureAllCards() {
    if (!cardDatas_.empty()) return;
    for (const auto& [type, config] : ConfigLoader::CardConfigsDic) cardDatas_.push_back(CardFactory::CreateCard(type));
}

void PlantAtalas::OpenCardPage(const std::string& title, bool (*belongs)(const Card&),
                               std::vector<UICardDisplayManager::CustomActiveOption> filters) {
    const auto view = UICardDisplayManager::Instance();
    if (!view) return;
    EnsureAllCards();
    view->Display(Filtered(cardDatas_, [belongs](const Shared<Card>& card) { return belongs(*card); }),
                  SortType::ByRarity, nullptr, nullptr, "", std::move(filters));
    view->SetTitle(title);
}

void PlantAtalas::OpenPlantCardAtlas() {
    // The two sets outlast ForgetCards because they hold card types, not cards. Each filter gets
    // its own copy.
    if (!creaturePoolCardTypes_) creaturePoolCardTypes_ = CreaturePoolCardTypes();
    if (!mergeOutputCardTypes_) mergeOutputCardTypes_ = MergeOutputCardTypes();
    OpenCardPage(
        "植物图鉴", [](const Card& card) { return card.cardData->IsCreature() && card.IsPlantCard(); },
        {{"只显示初级卡牌", IsOneOf(*creaturePoolCardTypes_)}, {"只显示融合卡牌", IsOneOf(*mergeOutputCardTypes_)}});
}

// The opposite of the plant page's test, so a creature card belongs to exactly one of the two
// pages.
void PlantAtalas::OpenZombieCardAtlas() {
    OpenCardPage("敌人图鉴", [](const Card& card) { return card.cardData->IsCreature() && !card.IsPlantCard(); });
}

void PlantAtalas::OpenSkillCardAtlas() {
    OpenCardPage("技能图鉴", [](const Card& card) { return card.cardData->CardClass == CardClass::Skill; });
}

void PlantAtalas::OpenRelicAtlas() {
    const auto view = UICardDisplayManager::Instance();
    if (!view) return;
    std::vector<ItemType> relics;
    for (const auto& [type, config] : ConfigLoader::ItemConfigsDic) {
        if (config && config->item) relics.push_back(type);
    }
    // The filter is given only a type, so it looks the definition up again; a type without one
    // does not count as a boss relic.
    const auto isBossRelic = [](ItemType type) {
        const auto config = ConfigLoader::ItemConfigsDic.GetOr(type);
        return config && config->IsBossItem;
    };
    view->DisplayRelics(std::move(relics), SortType::ByRarity, "", {{"只看BOSS遗物", isBossRelic}});
    view->SetTitle("遗物图鉴");
}
