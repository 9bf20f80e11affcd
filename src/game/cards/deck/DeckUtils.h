#pragma once
// Gives the player cards: into the run's deck or onto a pile of the battle, with the flight that shows where they went.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/cards/CardsFwd.h"
#include "game/services/definitions/CardType.h"
#include "game/services/definitions/GameEnums.h"

class DeckUtils {
public:
    using Cards = std::vector<Shared<Card>>;
    static constexpr float kDefaultWait = 1;

    // The cards appear in the middle of the screen.
    static void AddCardToDeck(CardType cardType, DeckPileType type);
    static void AddCardToDeck(const Shared<const CardConfig>& config, DeckPileType type);
    static void AddCardToDeck(const Shared<Card>& card, DeckPileType type);
    static void AddCardsToDeck(Cards cards, DeckPileType type);

    // The cards appear at a point of the world and fly after `wait` seconds.
    static void AddCardToDeck(CardType cardType, Vec3 startWorldPos, DeckPileType type, float wait = kDefaultWait);
    static void AddCardToDeck(const Shared<const CardConfig>& config, Vec3 startWorldPos, DeckPileType type,
                              float wait = kDefaultWait);
    static void AddCardToDeck(const Shared<Card>& card, Vec3 startWorldPos, DeckPileType type,
                              float wait = kDefaultWait);
    static void AddCardsToDeck(Cards cards, Vec3 startWorldPos, DeckPileType type);

    // For cards that are in the deck already.
    static void AddSkillToCards(Cards cards, const std::string& skillName, bool isMergeable);
};
