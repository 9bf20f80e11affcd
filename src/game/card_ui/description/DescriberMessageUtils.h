#pragma once
// Expands the {references} of a description into highlighted names, and builds tooltip lines from what they refer to.
// A token is "CardType.<name>", "ItemType.<name>" or a skill's asset name, with a trailing * when it passes on in a
// merge. Anything else stays as written.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/cards/CardsFwd.h"
#include "game/cards/description/DescriberMessage.h"
#include "game/services/definitions/PassiveItem.h"

class DescriberMessageUtils {
public:
    using Messages = std::vector<DescriberMessage>;
    // The texts already in a list. Where it may be null, repeats are then allowed.
    using ContentSet = std::set<std::string>;

    static constexpr const char* kSubLineColor = "#37495bb7";
    static constexpr float kSubLineAlpha = 0.7f;

    // The lists are in text order, with repeats.
    struct DescriptionReferenceParseResult {
        std::string Description;
        std::vector<Shared<CardSkillInfo>> SkillInfos;
        std::vector<Shared<Card>> Cards;
        std::vector<Shared<PassiveItem>> Items;
    };

    static DescriptionReferenceParseResult ParseDescriptionReference(std::string_view input);
    // None when the token names no such thing.
    static Shared<Card> TryParseCardReference(std::string_view token);
    static Shared<PassiveItem> TryParseItemReference(std::string_view token);
    static Shared<CardSkillInfo> TryParseSkillReference(std::string_view token);
    // Empty for none.
    static std::string GetHighlightedCardName(const Shared<Card>& card);
    static std::string GetHighlightedItemName(const Shared<PassiveItem>& item);
    // Empty for an empty description; otherwise the main line comes first.
    static Messages BuildMessagesFromDescription(std::string_view description,
                                                 const std::string& backgroundColor = kSubLineColor,
                                                 float alpha = kSubLineAlpha);

    static void AddWithoutRepeat(Messages& list, DescriberMessage message, ContentSet* contentSet = nullptr);
    static void AddDescriptionWithSkillReference(Messages& list, std::string_view description,
                                                 ContentSet* contentSet = nullptr,
                                                 const std::string& backgroundColor = kSubLineColor,
                                                 float alpha = kSubLineAlpha);
    // Each record's line and previews, then those of the records that it mentions.
    static void AddSkillInfoMessages(Messages& list, const std::vector<Shared<CardSkillInfo>>& infos,
                                     ContentSet* contentSet = nullptr,
                                     const std::string& backgroundColor = kSubLineColor, float alpha = kSubLineAlpha);
    // A list holds at most one preview of a card type.
    static void AddCardPreviewMessages(Messages& list, const std::vector<Shared<Card>>& cards);
    static void AddItemReferenceMessages(Messages& list, const std::vector<Shared<PassiveItem>>& items,
                                         ContentSet* contentSet = nullptr,
                                         const std::string& backgroundColor = kSubLineColor,
                                         float alpha = kSubLineAlpha);
    // A relic's own tooltip: its name, then the lines of its description.
    static Messages BuildItemMessages(const PassiveItem& item);
};
