/*
 * Adds the ingredients' traits to a freshly merged card, first one card's and then the other's.
 * Mergeable skills always pass over; the other two transfers depend on items that the player owns.
 */
#include "game/cards/merge/MergeInheritance.h"

#include "game/cards/Card.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/run/ItemManager.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"

namespace {

// Outside a run, or before the player has an item manager, no item counts as owned.
bool PlayerOwns(ItemType type) {
    const auto run = RogueManager::Instance();
    return run && run->player && run->player->ItemManager && run->player->ItemManager->IsContainsItem(type);
}

void TransferMergeableSkills(const Card& source, Card& target) {
    for (const SkillEntryData& entry : source.cardData->SkillEntries) {
        const auto so = entry.isMergeable ? CardSkillManager::GetSkillSO(entry.soName) : nullptr;
        // Skips entries that are not mergeable as well as names without a skill definition.
        if (!so) continue;
        if (so->IsBuff) {
            target.SkillManager->AddCardBuffQuietly(entry.soName, entry.layer);
        } else {
            target.SkillManager->AddCardSkill(entry.soName, true);
        }
    }
}

void TransferPositiveBuffs(const Card& source, Card& target) {
    // The attached buffs already know whether they do harm; trying a second one on the source would undo their effects.
    const auto buffs = source.SkillManager->GetBuffList();
    for (const SkillEntryData& entry : source.cardData->SkillEntries) {
        // The entry must match a buff that is attached now, by name; one that has since gone from
        // the source is not handed on.
        const bool helpful = std::ranges::any_of(
            buffs, [&](const auto& buff) { return buff->SkillSO->name == entry.soName && !buff->IsDebuff(); });
        if (helpful && entry.layer > 0) target.SkillManager->AddCardBuffQuietly(entry.soName, entry.layer);
    }
}

// The defence setter keeps the sum within its bounds.
void TransferArmror(const Card& source, Card& target) {
    // Adds to what is there, so both ingredients count: 1 on the product with 2 and 3 from the
    // cards becomes 3, then 6, bounds permitting.
    target.cardData->SetDefence(target.cardData->Defence() + source.cardData->Defence());
}

} // namespace

void InheritFromIngredients(Card& merged, const Card& cardA, const Card& cardB) {
    TransferMergeableSkills(cardA, merged);
    TransferMergeableSkills(cardB, merged);
    if (PlayerOwns(ItemType::Chromosome)) {
        TransferPositiveBuffs(cardA, merged);
        TransferPositiveBuffs(cardB, merged);
    }
    if (PlayerOwns(ItemType::QuanJiaFu)) {
        TransferArmror(cardA, merged);
        TransferArmror(cardB, merged);
    }
}
