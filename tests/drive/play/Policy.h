#pragma once
// A player's judgement. The pilot lays out the choices and takes the one rated highest; where it may decline them all,
// it takes only one rated above 0.

#include <optional>
#include <string>
#include <vector>

#include "drive/play/Move.h"

namespace Game::Scene::OverWorld {
class MapNode;
}
namespace Game::ITEM {
struct PassiveItem;
}

// What a room offers besides cards and relics.
enum class Service { Rest, Upgrade, RemoveCard, NewOffers };

class Policy {
public:
    virtual ~Policy() = default;

    // None ends the turn.
    virtual std::optional<Move> ChooseMove(const std::vector<Move>& legal) = 0;
    virtual float RateSecondTarget(const Ref<CardGrid>& cell) = 0;
    // Having the card in the deck, at that price.
    virtual float RateCard(const Card& card, int price) = 0;
    // Making the card stronger.
    virtual float RateUpgrade(const Card& card) = 0;
    virtual float RateRelic(const Game::ITEM::PassiveItem& relic, int price) = 0;
    virtual float RateService(Service service) = 0;
    virtual float RateNode(const Game::Scene::OverWorld::MapNode& node) = 0;
    // An option of an event, a chest or the lake, by what it says.
    virtual float RateOption(const std::string& text) = 0;
    // The battle has gone nowhere and is to be fought again from its start: play it differently this time.
    virtual void TryAnotherWay() {}
};

// The item rated highest, the first among equals; none when no rating is above `floor`.
template <class Item, class Rate>
std::optional<Item> Best(const std::vector<Item>& items, Rate rate, float floor = -1e9f) {
    std::optional<Item> best;
    for (const Item& item : items) {
        if (const float rating = rate(item); rating > floor) {
            floor = rating;
            best = item;
        }
    }
    return best;
}
