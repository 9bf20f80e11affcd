/*
 * Picks the battle move with the best gain for its sun, and puts numbers on whatever else a run
 * offers. ChooseMove drops the board cards that have already moved this turn, then ChooseAmong
 * tries each remaining move on its own copy of the forecast and compares the scores. Outside
 * battle, cards, relics and options get a rule of thumb plus Taste, a noise fixed by the seed,
 * while map nodes are rated by the rooms that can follow them.
 */
#include "drive/play/skilled/SkilledPolicy.h"

#include <map>

#include "drive/play/skilled/CardEffects.h"
#include "drive/play/skilled/CardValue.h"
#include "drive/play/skilled/OptionValue.h"
#include "engine/core/Lists.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GameProgressManager.h"
#include "game/cards/Rules.h"
#include "game/cards/usage/BoardMerge.h"
#include "game/overworld/model/MapNode.h"
#include "game/run/RogueManager.h"
#include "game/services/definitions/PassiveItem.h"

using Game::Scene::OverWorld::MapNode;

namespace {

// Below this a move is not worth making. A free drag needs more, since it costs a player the thought.
constexpr float kLeastGain = 0.05f;
constexpr float kLeastDragGain = 1;
// Added to a cost before dividing by it, so that free cards come first but not whatever they do.
constexpr float kCostOffset = 0.6f;
constexpr float kTasteWorth = 4;
constexpr int kLeanDeck = 22;
constexpr float kRestBelow = 0.6f;
constexpr float kWhimWorth = 0.3f;

const PlayerData& Me() { return *RogueManager::Instance()->player->data; }
float SanityShare() { return static_cast<float>(Me().Health()) / static_cast<float>(Me().MaxHealth()); }
Spot SpotOf(const Ref<CardGrid>& cell) { return {cell->Row, cell->Col}; }

// Takes the board by value, so every move is tried from the same starting position and the
// caller's forecast stays as it was.
Forecast After(Forecast board, const Move& move, int sun) {
    const Shared<Card>& card = move.card->Card();
    const Spot to = SpotOf(move.cell);
    Piece carried;
    // Lifting the piece empties its old cell first; otherwise a dragged card would count in two
    // places.
    if (move.card->IsOnBoard()) carried = std::exchange(board.At(SpotOf(move.card->TargetGrid())), {});
    // A creature sent to an occupied cell merges: the piece there is cleared and the product, if
    // there is one, takes its place.
    if (card->cardData->IsCreature() && !move.cell->IsEmpty()) {
        board.At(to) = {};
        if (const auto product = Game::Cards::Usage::BoardMerge::Product(move.cell, card))
            Imagine(board, *product, to, sun);
    } else if (carried) {
        // A dragged piece is put down as the forecast held it, not built anew from its card.
        board.At(to) = carried;
    } else {
        Imagine(board, *card, to, sun);
    }
    return board;
}

// Fights are worth more to a healthy player. At full sanity a fight gives 1.4 and a hard one 3;
// below a share of 0.8 the plain fight is the better of the two, and at 0.5 the hard one falls to
// -2. A store reaches its cap of 3 at 240 coins.
float RoomValue(MapNodeType room) {
    switch (room) {
        case MapNodeType::Fight: return 2 * SanityShare() - 0.6f;
        case MapNodeType::HardFight: return 10 * SanityShare() - 7;
        case MapNodeType::Store: return std::min(3.f, static_cast<float>(Me().Money()) / 80);
        case MapNodeType::Event: return 1;
        case MapNodeType::Fire:
        case MapNodeType::Lake:
        case MapNodeType::Chest: return 3;
        default: return 0;
    }
}

// Of the best way from the node to the boss.
float PathValue(const MapNode& node, std::map<const MapNode*, float>& known) {
    constexpr float kPatience = 0.85f;
    // Many paths share nodes, so each node is worked out once and then looked up.
    if (const auto found = known.find(&node); found != known.end()) return found->second;
    const auto next = Best(node.nextNodes, [&](const Ref<MapNode>& each) { return PathValue(*each, known); });
    // The next room counts at 0.85 and the one after at about 0.72, so near rooms weigh more. A
    // node with nothing after it ends the recursion.
    return known[&node] = RoomValue(node.nodeType) + (next ? kPatience * PathValue(**next, known) : 0);
}

} // namespace

std::optional<Move> SkilledPolicy::ChooseMove(const std::vector<Move>& all) {
    const auto battle = BattleManager::Instance();
    // Must come before the filter, which would otherwise still hold back cards for moves of an
    // earlier turn.
    moved_.Begin(battle, battle->Progress() ? battle->Progress()->CurrentTurnNum() : 0);
    const auto legal =
        Filtered(all, [&](const Move& move) { return !move.card->IsOnBoard() || !moved_.HasMoved(move.card->Card()); });
    const auto chosen = ChooseAmong(legal);
    // Only drags are noted, so a card just played from the hand may still be dragged this turn.
    if (chosen && chosen->card->IsOnBoard()) moved_.Add(chosen->card->Card());
    return chosen;
}

std::optional<Move> SkilledPolicy::ChooseAmong(const std::vector<Move>& legal) {
    Forecast board = Forecast::OfTheBattle();
    // Sanity grows dearer as it runs out: at half it counts double. The floor of 0.25 caps the
    // factor at 4 and keeps the divisor above zero. It is set before the first score so that both
    // sides of each comparison use it.
    board.sanityWorth /= std::max(SanityShare(), 0.25f);
    const float before = board.Score();
    const int sun = BattleManager::Instance()->GetSunCount();
    const auto gainForItsSun = [&](const Move& move) {
        const float gain = After(board, move, sun).Score() - before;
        // A drag costs no sun, so it is divided by the offset alone: a gain of 1.2 becomes 2,
        // while 0.9 becomes 0 and falls under kLeastGain.
        if (move.card->IsOnBoard()) return gain < kLeastDragGain ? 0 : gain / kCostOffset;
        const CardData& data = move.card->Data();
        // An X card is charged all the sun at hand. A gain of 3 for 1 sun rates 1.875 and beats a
        // gain of 4 for 2 sun, about 1.54.
        return gain / (static_cast<float>(data.IsXCost ? sun : std::max(0, data.SunCost())) + kCostOffset);
    };
    // The attempt number is part of the subject, so each retry draws new whims, and it scales them
    // too: up to 0.3 either way on the first retry, 0.6 on the second.
    if (attempt_ > 0) {
        const auto whim = [&](const Move& move) {
            const std::string subject =
                fmt::format("{} {} {} {}", attempt_, move.card->Card()->ToString(), move.cell->Row, move.cell->Col);
            return gainForItsSun(move) + kWhimWorth * static_cast<float>(attempt_) * Taste(subject);
        };
        return Best(legal, whim, kLeastGain);
    }
    return Best(legal, gainForItsSun, kLeastGain);
}

float SkilledPolicy::RateCard(const Card& card, int price) {
    const auto& deck = *Me().inventoryData;
    // Each card beyond 22 takes a point off the offer, so with 25 in the deck it loses 3; a
    // smaller deck earns no bonus.
    const auto crowding = static_cast<float>(std::max(0, Count(deck) - kLeanDeck));
    return CardValue(card, deck) + kTasteWorth * Taste(card.ToString()) - crowding -
           kCoinWorth * static_cast<float>(price);
}

float SkilledPolicy::RateUpgrade(const Card& card) {
    const Piece piece = Piece::Of(card);
    // A piece that dies by itself or wears down with its hits rates nothing, however strong it is
    // now.
    if (piece.lifespan > 0 || piece.wear > 0) return 0;
    // Range 3 with 2 strikes on a wide piece gives 12; a tenth of its worth mostly separates
    // pieces of like reach.
    return static_cast<float>(piece.range * piece.strikes * (piece.wide ? 2 : 1)) + 0.1f * piece.Worth();
}

float SkilledPolicy::RateRelic(const Game::ITEM::PassiveItem& relic, int price) {
    // One step of rarity adds 5, while taste can shift a relic by up to 4 either way, enough to
    // reverse neighbouring rarities.
    const float worth = 12 + 5 * static_cast<float>(relic.rarity) + kTasteWorth * Taste(relic.Name);
    return worth - kCoinWorth * static_cast<float>(price);
}

float SkilledPolicy::RateService(Service service) {
    switch (service) {
        // Rest comes first when sanity is low and behind an upgrade otherwise; removing a card
        // beats an upgrade only while the deck holds a Status card.
        case Service::Rest: return SanityShare() < kRestBelow ? 30 : 0.5f;
        case Service::Upgrade: return 10;
        case Service::RemoveCard: {
            const auto isCurse = [](const Shared<CardData>& card) { return card->CardClass == CardClass::Status; };
            return std::ranges::any_of(*Me().inventoryData, isCurse) ? 12 : -1;
        }
        case Service::NewOffers: break;
    }
    return -1;
}

float SkilledPolicy::RateNode(const MapNode& node) {
    // Kept for one call only, since the room values depend on sanity and money, which change along
    // the way.
    std::map<const MapNode*, float> known;
    return PathValue(node, known);
}

float SkilledPolicy::RateOption(const std::string& text) { return OptionValue(text, Me()) + kTasteWorth * Taste(text); }

float SkilledPolicy::Taste(std::string_view subject) const {
    // Each byte is stirred into the state left by the one before, so the order of letters counts.
    // No state is kept: the same seed and subject give the same answer however often it is asked.
    auto mixed = static_cast<std::uint64_t>(seed_);
    for (const unsigned char byte : subject) mixed = RandomGenerator(mixed + byte).Next();
    return RandomGenerator(mixed).Range(-1.f, 1.f);
}
