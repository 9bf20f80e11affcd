/*
 * Fills requests for cards from a queue that is topped up one weighted draw at a time. Each draw
 * picks a rarity, then a card from that rarity's list, and then moves the pity, which shifts the
 * weights of the next draw. Cards drawn but not handed out wait in the queue for later requests.
 */
#include "game/run/draw/CardGetter.h"

#include <set>

#include "engine/core/Lists.h"
#include "game/services/seeds/GlobalGameRandom.h"

CardGetter::CardGetter(CardAccess source, const CardConfigList& cards, Shared<IGameRandom> generator,
                       Shared<SharedPityState> pity)
    : access(source),
      random(generator ? std::move(generator) : MakeShared<GlobalGameRandom>()),
      sharedPityState(pity ? std::move(pity) : MakeShared<SharedPityState>()) {
    for (const auto& card : cards) allCardsDic[card->CardRarity].push_back(card);
}

CardConfigList CardGetter::GetCardData(int count) {
    constexpr int kLeastAttempts = 16;
    constexpr int kAttemptsPerCard = MaxReloadCapacity * 4;

    CardConfigList result;
    CardConfigList repeats;
    const int distinct = std::min(count, GetTotalUniqueCardCount());
    // The attempts are bounded because some cards may never come up, such as those of a rarity
    // without weight. For 3 cards the limit is 72 draws, and for none the loop does not run.
    for (int left = std::max(kLeastAttempts, count * kAttemptsPerCard); left > 0 && Count(result) < distinct; --left) {
        const auto card = TakeNext();
        if (!card) break;
        (Contains(result, card) ? repeats : result).push_back(card);
    }
    // Put back only after the loop. The queue is refilled only when empty, so a repeat returned at
    // once would be the next card taken, again and again.
    outputQueue.insert(outputQueue.end(), repeats.begin(), repeats.end());

    while (Count(result) < count) {
        const auto card = TakeNext();
        if (!card) break;
        result.push_back(card);
    }
    return result;
}

int CardGetter::GetTotalUniqueCardCount() const {
    std::set<Shared<CardConfig>> unique;
    // The set counts a card listed twice once, though it keeps both its chances in the draw.
    for (const auto& [rarity, cards] : allCardsDic) unique.insert(cards.begin(), cards.end());
    return Count(unique);
}

Shared<CardConfig> CardGetter::TakeNext() {
    if (outputQueue.empty()) Reload();
    if (outputQueue.empty()) return nullptr;
    auto card = std::move(outputQueue.front());
    outputQueue.pop_front();
    return card;
}

void CardGetter::Reload() {
    if (Count(outputQueue) >= MaxReloadCapacity) return;
    const CardRarity rarity = WeightedRandomSelect(GetBonusWeight());
    const CardConfigList* cards = GetPoolByRarity(rarity);
    if (!cards) return;
    outputQueue.push_back((*cards)[random->Range(0, Count(*cards))]);
    ApplyEpicPity(rarity);
}

CardGetter::Weights CardGetter::GetBonusWeight() const {
    Weights weights = rarityWeight;
    const int bonus = sharedPityState->GetEpicBonus(access);
    // What one rarity loses the other gains, so the total stays the same when both have a weight.
    // With weights of 60 and 10 and the starting bonus of -5, Normal becomes 65 and Epic 5.
    if (int* normal = weights.Find(CardRarity::Normal)) *normal -= bonus;
    if (int* epic = weights.Find(CardRarity::Epic)) *epic += bonus;
    return weights;
}

CardRarity CardGetter::WeightedRandomSelect(const Weights& weights) const {
    const bool hasNormal = allCardsDic.Contains(CardRarity::Normal);
    if (weights.empty()) return hasNormal || allCardsDic.empty() ? CardRarity::Normal : allCardsDic.begin()->first;

    int total = 0;
    for (const auto& [rarity, weight] : weights) total += weight;
    if (total <= 0) return hasNormal ? CardRarity::Normal : weights.begin()->first;

    const int roll = random->Range(0, total);
    int sum = 0;
    for (const auto& [rarity, weight] : weights) {
        sum += weight;
        // With Normal 65 before Epic 5, rolls 0 to 64 give Normal and 65 to 69 give Epic. An entry
        // whose weight is zero or less is never picked here, as it does not raise the sum.
        if (sum > roll) return rarity;
    }
    return weights.begin()->first;
}

const CardConfigList* CardGetter::GetPoolByRarity(CardRarity rarity) const {
    if (const auto* cards = allCardsDic.Find(rarity)) return cards;
    if (const auto* cards = allCardsDic.Find(CardRarity::Normal)) return cards;
    return allCardsDic.empty() ? nullptr : &allCardsDic.begin()->second;
}

void CardGetter::ApplyEpicPity(CardRarity rarity) const {
    if (rarity == CardRarity::Epic) sharedPityState->SetEpicBonus(access, SharedPityState::DefaultEpicBonusValue);
    // From -5, six Normal draws in a row bring the bonus to 1. Rarities other than these two leave
    // it alone.
    if (rarity == CardRarity::Normal) sharedPityState->SetEpicBonus(access, sharedPityState->GetEpicBonus(access) + 1);
}
