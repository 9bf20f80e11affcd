/*
 * Turns description text into tooltip lines in two stages. ParseDescriptionReference replaces each
 * reference that resolves with a name and collects the card, item or skill behind it; the Add
 * methods then append lines and previews for what was collected, and follow skills into their
 * sub-records. One ContentSet passes through a whole build to drop repeated texts, while card
 * previews are compared by card type against the list itself.
 */
#include "game/card_ui/description/DescriberMessageUtils.h"

#include <optional>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/cards/Card.h"
#include "game/cards/CardFactory.h"
#include "game/cards/description/CardSkillInfo.h"
#include "game/run/ItemManager.h"
#include "game/services/definitions/ConfigLoader.h"

namespace {

using Utils = DescriberMessageUtils;
using ParseResult = Utils::DescriptionReferenceParseResult;

std::string Highlighted(const std::string& name) { return "<size=125%><skillName>" + name + "</skillName></size>"; }

// The member that a token such as "CardType.sunflower" names.
template <NamedEnum E>
std::optional<E> ParseTypeToken(std::string_view token, std::string_view prefix, std::string_view kind) {
    // Another prefix is no error, since the token may be of another kind; only a known prefix with
    // an unknown member is logged. The prefix must match in case, the member need not:
    // CardType.SUNFLOWER finds sunflower, cardtype.sunflower finds nothing.
    if (!token.starts_with(prefix)) return std::nullopt;
    for (const auto& member : DescribeEnum(E{}).Members()) {
        if (EqualsIgnoreCase(member.name, token.substr(prefix.size()))) return static_cast<E>(member.value);
    }
    Log::Warning("[DescriberMessageUtils] Cannot parse {} type reference: {}", kind, token);
    return std::nullopt;
}

// The name that stands for the token, once the thing has been collected.
std::optional<std::string> Resolve(std::string_view token, ParseResult& result) {
    // A token that fails as a card still goes on to the item and skill lookups, and stays
    // unresolved only after all three.
    if (const auto card = Utils::TryParseCardReference(token)) {
        result.Cards.push_back(card);
        return Utils::GetHighlightedCardName(card);
    }
    if (const auto item = Utils::TryParseItemReference(token)) {
        result.Items.push_back(item);
        return Utils::GetHighlightedItemName(item);
    }
    if (const auto info = Utils::TryParseSkillReference(token)) {
        result.SkillInfos.push_back(info);
        return info->GetSkillName(true);
    }
    return std::nullopt;
}

} // namespace

Shared<Card> DescriberMessageUtils::TryParseCardReference(std::string_view token) {
    const auto type = ParseTypeToken<CardType>(token, "CardType.", "card");
    if (!type) return nullptr;
    if (const auto config = CardFactory::GetCardConfig(*type)) return CardFactory::CreateCard(config);
    Log::Warning("[DescriberMessageUtils] Card config not found for reference: {}", token);
    return nullptr;
}

Shared<PassiveItem> DescriberMessageUtils::TryParseItemReference(std::string_view token) {
    const auto type = ParseTypeToken<ItemType>(token, "ItemType.", "item");
    if (!type) return nullptr;
    const auto item = ItemManager::GetItemData(*type);
    if (!item) Log::Warning("[DescriberMessageUtils] Item config not found for reference: {}", token);
    return item;
}

Shared<CardSkillInfo> DescriberMessageUtils::TryParseSkillReference(std::string_view token) {
    // The star is no part of the skill's key, so it comes off before the lookup.
    const bool markedMergeable = token.ends_with('*');
    if (markedMergeable) token.remove_suffix(1);
    const auto definition = ConfigLoader::SkillSODic.GetOr(token);
    if (!definition) return nullptr;
    // The flag is set on a copy, so that a starred mention leaves the shared definition as it was.
    CardSkillSO copy = *definition;
    copy.IsMergeable = copy.IsMergeable || markedMergeable;
    return MakeShared<CardSkillInfo>(copy);
}

std::string DescriberMessageUtils::GetHighlightedCardName(const Shared<Card>& card) {
    return card ? Highlighted(card->cardData->CardName) : "";
}

std::string DescriberMessageUtils::GetHighlightedItemName(const Shared<PassiveItem>& item) {
    return item ? Highlighted(item->Name) : "";
}

ParseResult DescriberMessageUtils::ParseDescriptionReference(std::string_view input) {
    ParseResult result;
    for (auto close = input.find('}'); close != std::string_view::npos; close = input.find('}')) {
        // Where braces nest, only the innermost pair is a reference.
        const auto open = input.rfind('{', close);
        // A stray closing brace finds no opening one, and npos must be ruled out before the sum,
        // which would wrap to 0. An empty pair has open + 1 equal to close and holds no token
        // either.
        const bool hasToken = open != std::string_view::npos && open + 1 < close;
        const auto name = hasToken ? Resolve(input.substr(open + 1, close - open - 1), result) : std::nullopt;
        // A resolved reference is cut out from its opening brace on; any other is copied through
        // its closing brace. In "a {b {X} c}", with X known, the first pass yields "a {b " and the
        // name, and the second copies " c}" as it stands.
        result.Description += input.substr(0, name ? open : close + 1);
        result.Description += name.value_or("");
        input.remove_prefix(close + 1);
    }
    result.Description += input;
    return result;
}

DescriberMessageUtils::Messages DescriberMessageUtils::BuildMessagesFromDescription(std::string_view description,
                                                                                    const std::string& backgroundColor,
                                                                                    float alpha) {
    Messages list;
    ContentSet contentSet;
    AddDescriptionWithSkillReference(list, description, &contentSet, backgroundColor, alpha);
    return list;
}

DescriberMessageUtils::Messages DescriberMessageUtils::BuildItemMessages(const PassiveItem& item) {
    Messages list;
    ContentSet contentSet;
    AddWithoutRepeat(list, DescriberMessage(item.GetRichTextName()), &contentSet);
    AddDescriptionWithSkillReference(list, item.Description, &contentSet);
    return list;
}

void DescriberMessageUtils::AddWithoutRepeat(Messages& list, DescriberMessage message, ContentSet* contentSet) {
    if (!contentSet || contentSet->insert(message.Content).second) list.push_back(std::move(message));
}

void DescriberMessageUtils::AddDescriptionWithSkillReference(Messages& list, std::string_view description,
                                                             ContentSet* contentSet, const std::string& backgroundColor,
                                                             float alpha) {
    if (description.empty()) return;
    const ParseResult parsed = ParseDescriptionReference(description);
    // The main line keeps the message's default look; the colour and alpha go only to the lines
    // for references.
    AddWithoutRepeat(list, parsed.Description, contentSet);
    AddSkillInfoMessages(list, parsed.SkillInfos, contentSet, backgroundColor, alpha);
    AddCardPreviewMessages(list, parsed.Cards);
    AddItemReferenceMessages(list, parsed.Items, contentSet, backgroundColor, alpha);
}

void DescriberMessageUtils::AddSkillInfoMessages(Messages& list, const std::vector<Shared<CardSkillInfo>>& infos,
                                                 ContentSet* contentSet, const std::string& backgroundColor,
                                                 float alpha) {
    for (const auto& info : infos) {
        if (!info) continue;
        AddWithoutRepeat(list, DescriberMessage(info->ToString(), backgroundColor, alpha), contentSet);
        AddCardPreviewMessages(list, info->ReferencedCards);
        // Goes down even when the line above was a repeat, so previews from deeper records still
        // reach the list.
        AddSkillInfoMessages(list, info->subInfos, contentSet, backgroundColor, alpha);
    }
}

void DescriberMessageUtils::AddCardPreviewMessages(Messages& list, const std::vector<Shared<Card>>& cards) {
    for (const auto& card : cards) {
        if (!card) continue;
        const auto previewsIt = [&](const DescriberMessage& line) {
            // Types are compared, not pointers, as separate parses can hold separate objects for
            // the same card.
            return line.IsCardMessage() && line.CardData->cardData->CardType == card->cardData->CardType;
        };
        // The search covers entries added earlier in this loop, so repeats within the given cards
        // are dropped too.
        if (std::ranges::none_of(list, previewsIt)) list.emplace_back(card);
    }
}

void DescriberMessageUtils::AddItemReferenceMessages(Messages& list, const std::vector<Shared<PassiveItem>>& items,
                                                     ContentSet* contentSet, const std::string& backgroundColor,
                                                     float alpha) {
    std::set<ItemType> handled;
    for (const auto& item : items) {
        if (!item || !handled.insert(item->type).second) continue;
        const ParseResult parsed = ParseDescriptionReference(item->Description);
        // The break is added only before a text, so an item without a description shows its name
        // alone.
        const std::string text = parsed.Description.empty() ? "" : "\n" + parsed.Description;
        AddWithoutRepeat(list, item->GetRichTextName() + text, contentSet);
        AddSkillInfoMessages(list, parsed.SkillInfos, contentSet, backgroundColor, alpha);
        // References to further items are not followed, so two items that mention each other end
        // here.
        AddCardPreviewMessages(list, parsed.Cards);
    }
}
