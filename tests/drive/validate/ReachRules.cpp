// Every card can be met in play: from a pool, a starting deck, a battle, an event, a formula or another card.

#include "drive/validate/Validation.h"
#include "engine/core/Strings.h"
#include "game/services/definitions/CardPoolMgr.h"
#include "game/services/definitions/MapConfigSO.h"
#include "game/services/definitions/MergeSO.h"

namespace {

using Cards = std::set<CardType>;

// Made by the beach boss's level design, which no definition shows.
constexpr std::array kMadeByCode{CardType::PirateCaptain};

// Every card type whose name is a whole word of the text.
void AddNamedIn(std::string text, Cards& reached) {
    std::ranges::replace_if(text, [](unsigned char letter) { return !std::isalnum(letter) && letter != '_'; }, ' ');
    for (const std::string_view word : Split(text, ' ')) {
        if (const auto type = EnumFromName<CardType>(word)) reached.insert(*type);
    }
}

void AddNamedIn(const CustomAttribute& attributes, Cards& reached) {
    for (const CardAttribute& attribute : attributes.cardAttributes) AddNamedIn(attribute.attributeValue, reached);
}

void AddOffered(Validation& validation, Cards& reached) {
    auto pools = validation.All<CardPoolSO>(CardPoolMgr::kDefaultFolder);
    for (const auto& family : validation.All<CardFamilySO>()) {
        for (const auto& [access, pool] : family->cardPoolConfig) pools.push_back(pool);
        if (!family->initialData) continue;
        for (const CardType type : family->initialData->initialCardGroups) reached.insert(type);
    }
    for (const auto& pool : pools) {
        for (const auto& card : pool->GetResolvedCards()) {
            if (pool->RarityWeight.GetOr(card->CardRarity) > 0) reached.insert(card->CardType);
        }
    }
    for (const std::string& script : AssetIndex::List("Lua", AssetKind::Text)) {
        AddNamedIn(*AssetIndex::ReadText(script), reached);
    }
    for (const auto& relic : validation.All<ItemSO>()) {
        if (relic->item) AddNamedIn(relic->item->Description, reached);
    }
}

void AddFought(const MapConfigSO& map, Cards& reached) {
    for (const auto* pool : {&map.WeakEnemyPool, &map.StrongEnemyPool, &map.EliteEnemyPool, &map.BossEnemyPool}) {
        for (const auto& battle : *pool) {
            for (const auto& enemy : battle->initialCardConfig) reached.insert(enemy.cardType);
            for (const auto& turn : battle->turnList) {
                for (const auto& enemy : turn.CardSetList) reached.insert(enemy.type);
            }
        }
    }
}

// A card names the cards it makes in its parameters or, where its class fixes them, in its description.
void AddMadeBy(const CardConfig& card, Cards& reached) {
    for (const auto& skill : card.cardSkills) {
        AddNamedIn(skill->Attribute, reached);
        AddNamedIn(skill->SkillDescriptionFormat, reached);
    }
    if (!card.cardUsageConfig) return;
    AddNamedIn(card.cardUsageConfig->Attribute, reached);
    AddNamedIn(card.cardUsageConfig->DescriptionFormat, reached);
}

void CheckReach(Validation& validation) {
    const int failures = validation.Failures();
    Cards reached(kMadeByCode.begin(), kMadeByCode.end());
    AddOffered(validation, reached);
    for (const auto& map : validation.All<MapConfigSO>()) AddFought(*map, reached);

    const auto cards = validation.All<CardConfig>();
    const auto formulas = validation.All<MergeSO>();
    for (std::size_t before = 0; std::exchange(before, reached.size()) != reached.size();) {
        for (const auto& card : cards) {
            if (reached.contains(card->CardType)) AddMadeBy(*card, reached);
        }
        for (const auto& formula : formulas) {
            if (reached.contains(formula->cardA) && reached.contains(formula->cardB))
                reached.insert(formula->cardOutput);
        }
    }
    // A pool, map or card that does not load hides all that it offers, and that is already reported.
    if (validation.Failures() > failures) return;
    for (const auto& card : cards) validation.Require(*card, reached.contains(card->CardType), "cannot be met in play");
}
REGISTER_RULES(CheckReach);

} // namespace
