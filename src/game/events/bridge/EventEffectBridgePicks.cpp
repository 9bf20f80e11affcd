// The bridge's pick requests.

#include "engine/core/Lists.h"
#include "game/cards/Card.h"
#include "game/cards/CardFactory.h"
#include "game/cards/deck/CardInventory.h"
#include "game/cards/deck/DeckUtils.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/events/bridge/DeckChanges.h"
#include "game/events/bridge/EventEffectBridge.h"
#include "game/events/bridge/PickRequest.h"
#include "game/run/RogueManager.h"
#include "game/services/definitions/ConfigLoader.h"

namespace EventEffectBridge {

std::string HintOr(const Hint& custom, std::string fallback) {
    // Trimming only decides whether the hint is blank; a hint with text is returned with its
    // spaces intact.
    if (custom && !Trim(*custom).empty()) return *custom;
    return fallback;
}

namespace {

using Cards = PickRequest::Cards;
using Offer = PickRequest::Offer;

constexpr int kLoyaltyMaxHpLoss = 10;

// At least one, and no more than there are.
int Bounded(int wanted, const Cards& candidates) { return std::min(std::max(1, wanted), Count(candidates)); }

Cards PlantsOf(const Player& player) {
    return Filtered(player.Inventory()->GetCard(),
                    [](const auto& card) { return card->cardData->IsFriendlyCreature(); });
}

// Builds a request without a payment, which callers may add before they start it. The lambdas
// capture copies, because they run frames after the caller has returned.
PickRequest TagRequest(const std::string& skillName, int costDelta, const Hint& hint) {
    // The tag is looked up once, when the request is made. If the lookup yields nothing, the
    // second test drops out and every skill card is offered.
    const auto lacksTag = [tag = ConfigLoader::SkillSODic.GetOr(skillName)](const Shared<Card>& card) {
        return card->cardData->CardClass == CardClass::Skill && !(tag && card->SkillManager->IsContainsSkill(*tag));
    };
    return {.offer =
                [=](const Player& player) {
                    // Here a missing hint becomes an empty text; there is no fallback as in the
                    // other requests.
                    return Offer{Filtered(player.Inventory()->GetCard(), lacksTag), 1, 1, hint.value_or("")};
                },
            .apply = [=](const Cards& picks) { DeckChanges::AddTag(picks.front(), skillName, costDelta); }};
}

PickRequest TransformRequest(int transformCount, int witherCount, const Hint& hint) {
    const auto offer = [=](const Player& player) {
        Cards deck = player.Inventory()->GetCard();
        // With 5 cards in the deck, a wish for 8 becomes 5 and a wish for 0 becomes 1. An empty
        // deck gives 0, which PickRequest turns away because it is below one pick.
        const int count = Bounded(transformCount, deck);
        const auto fallback =
            fmt::format("选择 {0} 张牌：它们会变化成另一张符合规则的牌，并获得 {1} 张枯萎", count, witherCount);
        // The count was taken beforehand, as the deck list is moved away here.
        return Offer{std::move(deck), count, count, HintOr(hint, fallback)};
    };
    const auto apply = [=](const Cards& picks) {
        // The Wither cards are the price of a change that took place: if no pick had another card
        // of its kind, none are added. A count of 0 adds none either.
        if (!DeckChanges::Transform(picks).empty()) GainCards(CardType::Wither, witherCount);
    };
    return {.offer = offer, .apply = apply};
}

} // namespace

void RequestSelectCardsAndRemoveThenGainCards(int removeCount, CardType rewardCardType, int rewardCount,
                                              const Hint& customHint) {
    const auto offer = [=](const Player& player) {
        // The number is not fitted to the deck: asked for 3 with only 2 cards there, the request
        // ends, and neither the removal nor the reward happens. The same goes for a count below 1.
        return Offer{player.Inventory()->GetCard(), removeCount, removeCount,
                     HintOr(customHint, fmt::format("请选择{}张牌", removeCount))};
    };
    const auto apply = [=](const Cards& picks) {
        CardDataList entries;
        // Removal goes by the picked cards' own data rather than by type, so that other copies of
        // the same card are left alone.
        for (const auto& card : picks) entries.push_back(card->cardData);
        CurrentPlayer()->Inventory()->RemoveCardsByReference(std::move(entries));
        GainCards(rewardCardType, rewardCount);
    };
    PickRequest::Start({.offer = offer, .apply = apply});
}

void RequestSelectSkillAddTag(const std::string& skillName, const Hint& customHint) {
    PickRequest::Start(TagRequest(skillName, 0, customHint));
}

void RequestLoseMaxHpThenSelectSkillAddTag(int maxHpLoss, const std::string& skillName, const Hint& customHint) {
    RequestLoseMaxHpThenSelectSkillAddTagAndCost(maxHpLoss, skillName, 0, customHint);
}

void RequestLoseMaxHpThenSelectSkillAddTagAndCost(int maxHpLoss, const std::string& skillName, int costDelta,
                                                  const Hint& customHint) {
    PickRequest request = TagRequest(skillName, costDelta, customHint);
    // Runs before the cards are gathered. If the loss would take the whole maximum, LoseMaxHp
    // answers false and no dialog opens.
    request.pay = [=] { return LoseMaxHp(maxHpLoss); };
    PickRequest::Start(std::move(request));
}

void RequestEventPickSkillForLoyaltyAfterMaxHpLoss(std::optional<int> maxHpLoss) {
    // Without an amount the loss is 10 points of maximum health; the picked card then costs 1
    // more.
    RequestLoseMaxHpThenSelectSkillAddTagAndCost(maxHpLoss.value_or(kLoyaltyMaxHpLoss), "Loyalty", 1,
                                                 "选择 1 张技能牌，添加“忠诚”并使费用 +1");
}

void RequestEventPickSkillForExhaust() { RequestSelectSkillAddTag("Exhaust", "选择 1 张技能牌，添加“消耗”"); }

void RequestSelectPlantForFragilePowerTrade(const Hint& customHint) {
    // Settled now rather than in the offer, since this text does not depend on the deck.
    const std::string hint = HintOr(customHint, "选择 1 张植物：最大生命变为 1，攻击力翻倍");
    PickRequest::Start({.offer = [=](const Player& player) { return Offer{PlantsOf(player), 1, 1, hint}; },
                        .apply = [](const Cards& picks) { DeckChanges::MakeFragile(picks.front()); }});
}

void RequestSelectPlantsForMaxHealthBonus(int maxSelectCount, int maxHealthBonus, const Hint& customHint) {
    const std::string hint = HintOr(
        customHint, fmt::format("选择至多 {0} 张植物：最大生命 +{1}", std::max(1, maxSelectCount), maxHealthBonus));
    const auto offer = [=](const Player& player) {
        // A bonus of 0 would change nothing, so no plants are offered, and the request ends for
        // lack of candidates.
        const Cards plants = maxHealthBonus == 0 ? Cards() : PlantsOf(player);
        // The player may stop at one plant. The upper limit is fitted to what is there: a limit of
        // 3 with 2 plants allows 1 or 2.
        return Offer{plants, 1, Bounded(maxSelectCount, plants), hint};
    };
    const auto apply = [=](const Cards& picks) {
        // Only the limit: a card enters every battle at its full health anyway.
        for (const auto& card : picks) card->cardData->MaxHealth += maxHealthBonus;
        DeckChanges::Announce(picks);
    };
    PickRequest::Start({.offer = offer, .apply = apply});
}

void RequestSelectRandomPlantsToGain(int candidateCount, int selectCount, const Hint& customHint) {
    // The plants are drawn inside the offer, so that nothing is rolled unless the player and the
    // dialog are there to use it.
    const auto offer = [=](const Player&) {
        const auto drawn =
            RogueManager::Instance()->GetRandomCardDatas(CardAccess::Creature, std::max(1, candidateCount));
        Cards plants;
        for (const auto& config : drawn) plants.push_back(CardFactory::CreateCard(config));
        // The draw may return fewer plants than asked for: if 2 come back for a choice of 3, both
        // must be picked. If none come back, the count is 0 and no dialog opens.
        const int count = Bounded(selectCount, plants);
        return Offer{std::move(plants), count, count,
                     HintOr(customHint, fmt::format("选择 {0} 张植物牌加入你的牌库", count)),
                     UICardDisplayManager::SortType::ByRarity};
    };
    // Until this point the plants belong to no deck; those not picked are simply dropped.
    const auto apply = [](const Cards& picks) { DeckUtils::AddCardsToDeck(picks, DeckPileType::InventoryPile); };
    PickRequest::Start({.offer = offer, .apply = apply});
}

void RequestTransformCardsAndGainWither(int transformCount, int witherCount, const Hint& customHint) {
    PickRequest::Start(TransformRequest(transformCount, witherCount, customHint));
}

void RequestTransformCards(int transformCount, const Hint& customHint) {
    RequestTransformCardsAndGainWither(transformCount, 0, customHint);
}

void RequestLoseHpThenTransformCards(int hpLoss, int transformCount, const Hint& customHint) {
    PickRequest request = TransformRequest(transformCount, 0, customHint);
    // The health is paid before the deck is read. A loss that would leave no health is refused,
    // and the cards then stay as they are.
    request.pay = [=] { return LoseHp(hpLoss); };
    PickRequest::Start(std::move(request));
}

} // namespace EventEffectBridge
