/*
 * Prices a card by the best improvement it brings to one fixed position, less what it costs.
 * CardValue asks BestGain, which builds the position, imagines the card on each cell it could use
 * and compares Forecast scores. The cost in sun and the place in the hand are then taken off, with
 * adjustments for merge partners, replays and copies. The deck matters twice: it sets the poison
 * in the position, and it supplies the partners and copies.
 */
#include "drive/play/skilled/CardValue.h"

#include "drive/play/skilled/CardEffects.h"
#include "game/cards/Card.h"
#include "game/cards/merge/FormulaManager.h"
#include "game/cards/skill/CardSkillManager.h"

namespace {

// Serves both as the sun that Imagine is told of and as the price of an X card, so gain and cost
// rest on the same amount.
constexpr int kEverydaySun = 3;
constexpr float kSunPrice = 3;
constexpr float kPlacePrice = 3;
constexpr float kPartnerWorth = 1.5f;
constexpr int kMaxPartners = 3;
constexpr float kCurseValue = -10;
// A skill card comes round again, but each copy has less sun left for it.
constexpr float kReplayFactor = 1.5f;
constexpr float kCopyPrice = 2;

using Deck = std::vector<Shared<CardData>>;

// Counts cards, not entries: a card with two matching skills counts once.
int CountWithSkill(const Deck& deck, std::string_view prefix) {
    return static_cast<int>(std::ranges::count_if(deck, [&](const Shared<CardData>& card) {
        return std::ranges::any_of(card->SkillEntries, [&](auto& entry) { return entry.soName.starts_with(prefix); });
    }));
}

// A held lane, a lane with a lone shooter, and one about to be threatened; poisoned if the deck can poison.
Forecast EverydayPosition(const Deck& deck) {
    // One poison card gives 2 venom, two give 4, and three or more give 5.
    const int venom = std::min(2 * CountWithSkill(deck, "VenomAttack"), 5);
    const auto walker = [](int attack, int health) {
        return Piece{.enemy = true, .attack = attack, .range = 1, .health = health, .maxHealth = health, .step = 1};
    };
    Forecast board;
    board.At({0, 1}) = {.attack = 3, .strikes = 2, .range = 3, .health = 7, .maxHealth = 7};
    board.At({1, 1}) = {.range = 1, .health = 7, .maxHealth = 10, .armor = 4};
    board.At({0, 3}) = {.attack = 2, .range = 3, .health = 4, .maxHealth = 4};
    board.At({2, 1}) = walker(4, 18);
    board.At({2, 1}).venom = venom;
    board.At({4, 1}) = walker(3, 12);
    board.At({3, 3}) = walker(3, 13);
    board.coming[2] = walker(3, 11);
    // Half the default weight for a breach, so stopping one dominates the verdict less.
    board.sanityWorth = 2;
    return board;
}

float BestGain(const Card& card, const Deck& deck) {
    Forecast board = EverydayPosition(deck);
    const float before = board.Score();
    float best = 0;
    for (int row = 0; row < Forecast::kRows; ++row) {
        for (int col = 0; col < Forecast::kLanes; ++col) {
            const bool taken = static_cast<bool>(board.At({row, col}));
            // Creatures are tried on the free cells of rows 0 and 1, other cards on taken cells of
            // either side.
            if (card.cardData->IsCreature() ? taken || row > 1 : !taken) continue;
            Forecast tried = board;
            Imagine(tried, card, {row, col}, kEverydaySun);
            // Starting from 0, the gain cannot be negative: a card that only does harm loses just
            // its price.
            best = std::max(best, tried.Score() - before);
        }
    }
    return best;
}

} // namespace

float CardValue(const Card& card, const Deck& deck) {
    const CardData& data = *card.cardData;
    if (data.CardClass == CardClass::Status) return kCurseValue;
    const auto count = [&](auto test) { return static_cast<int>(std::ranges::count_if(deck, test)); };
    // An X card is charged 3 sun, so 9 points; a negative cost counts as free.
    const float cost = kSunPrice * (data.IsXCost ? kEverydaySun : std::max(0, data.SunCost()));
    const float net = BestGain(card, deck) - cost;
    if (data.IsCreature()) {
        const auto& formulas = FormulaManager::GloabalFormulaManager();
        const int partners = count([&](auto& other) { return formulas.IsMergeable(data.CardType, other->CardType); });
        return net + kPartnerWorth * std::min(partners, kMaxPartners) - kPlacePrice;
    }
    // Played once per battle, so it gets no replay factor and its copies do not compete for sun.
    if (card.SkillManager->IsContainsSkill("TAG_Exhaust")) return net - kPlacePrice;
    // The card itself is left out by address, so the count is right whether or not it is already
    // in the deck.
    const int copies = count([&](auto& other) { return other->CardType == data.CardType && other.get() != &data; });
    // A net of 6 with one other copy gives 9 - 2 - 3 = 4. A negative net is magnified too.
    return kReplayFactor * net - kCopyPrice * copies - kPlacePrice;
}
