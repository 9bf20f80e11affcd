/*
 * Collects a record for the usage and the skills of a card, sorts them, and builds the texts from
 * them. The tooltip uses all the records and follows the skills they mention; the face uses the
 * first record alone. Records are collected anew on each call, so the texts follow the card's
 * present state.
 */
#include "game/cards/description/CardDescriber.h"

#include "engine/core/Lists.h"
#include "game/card_ui/description/DescriberMessageUtils.h"
#include "game/cards/Card.h"
#include "game/cards/CardUtils.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/cards/usage/CardUsage.h"
#include "game/services/definitions/ConfigLoader.h"

namespace Game::Cards {
namespace {

using Records = std::vector<Shared<CardSkillInfo>>;

// A usage has no asset name, so its full text stands in as the key.
std::string KeyOf(const CardSkillInfo& record) { return record.soName.empty() ? record.ToString() : record.soName; }

void CollectUnseen(const Records& records, std::set<std::string>& seenKeys, Records& unseen) {
    for (const auto& record : records) {
        const std::string key = KeyOf(*record);
        // The key is stored before the descent into the mentioned skills, so skills that mention
        // each other end here. A repeat is skipped along with everything below it.
        if (!key.empty() && !seenKeys.insert(key).second) continue;
        unseen.push_back(record);
        CollectUnseen(record->subInfos, seenKeys, unseen);
    }
}

} // namespace

Records CardDescriber::CollectRecords() const {
    const CardData& data = *card_->cardData;
    Records records;
    if (!data.IsCreature() && card_->Usage) records.push_back(card_->Usage->GetCardSkillInfo());
    // This rule comes from the card's placement data rather than its skill list, so its record is
    // added by hand.
    if (data.IsFriendlyCreature() && Contains(data.plantableGridTypList, GridType::UnPlantable)) {
        if (const auto tag = ConfigLoader::SkillSODic.GetOr("NoLawnPlanting"))
            records.push_back(MakeShared<CardSkillInfo>(*tag));
    }
    for (const auto& skill : card_->SkillManager->GetSkillList()) records.push_back(skill->GetCardSkillInfo());
    // Nulls must go before the sort, which reads Priority through each pointer. The sort is
    // stable: priorities -2, 0, -1, 0 become 0, 0, -1, -2 with the two zeros in their old order.
    std::erase(records, nullptr);
    std::ranges::stable_sort(records, std::greater(), &CardSkillInfo::Priority);
    return records;
}

std::vector<DescriberMessage> CardDescriber::GetDescriberMessage() const {
    const Records records = CollectRecords();
    std::set<std::string> seenKeys;
    // All the card's own keys are entered before any mention is followed. Otherwise a skill
    // mentioned by the first record and owned as the third would be listed twice.
    for (const auto& record : records) seenKeys.insert(KeyOf(*record));

    std::vector<DescriberMessage> lines{{GetCardName(), Align::Center}};
    DescriberMessageUtils::ContentSet contentSet;
    Records mentioned;
    for (const auto& record : records) {
        DescriberMessageUtils::AddWithoutRepeat(lines, record->ToString(), &contentSet);
        DescriberMessageUtils::AddCardPreviewMessages(lines, record->ReferencedCards);
        CollectUnseen(record->subInfos, seenKeys, mentioned);
    }
    DescriberMessageUtils::AddSkillInfoMessages(lines, mentioned, &contentSet);
    return lines;
}

std::string CardDescriber::GetDescription() const {
    if (card_->cardData->IsCreature()) return "";
    const Records records = CollectRecords();
    // The usage is collected first and the sort is stable, so it is the one printed unless a skill
    // has a higher priority.
    return records.empty() ? "" : CardUtils::ReplaceStrColor(records.front()->ToString());
}

std::string CardDescriber::GetCardName() const {
    std::string name = card_->cardData->CardName;
    switch (card_->cardData->CardRarity) {
        case CardRarity::Normal: name = "<color=#BBBBBB>" + name + "</color>"; break;
        case CardRarity::Rare: name = "<color=#00FFff>" + name + "</color>"; break;
        case CardRarity::Epic: name = "<rainb>" + name + "</rainb>"; break;
    }
    return "<size=130%>" + name + "</size>";
}

} // namespace Game::Cards
