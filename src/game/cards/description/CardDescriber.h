#pragma once
// Puts one card into words, for its tooltip and its face. The card owns it.

#include <string>
#include <vector>

#include "game/cards/description/DescriberMessage.h"

namespace Game::Cards {

class CardDescriber {
public:
    explicit CardDescriber(Ref<Card> target) : card_(std::move(target)) {}

    // The name, the card's own rules with previews of the cards they name, then the other skills they mention.
    std::vector<DescriberMessage> GetDescriberMessage() const;
    // The rule printed on the face; empty for a creature.
    std::string GetDescription() const;
    // Rich text, coloured by rarity.
    std::string GetCardName() const;

private:
    // Highest priority first.
    std::vector<Shared<CardSkillInfo>> CollectRecords() const;

    Ref<Card> card_;
};

} // namespace Game::Cards
