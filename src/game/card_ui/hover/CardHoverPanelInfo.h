#pragma once
// A hover panel that shows a card.

#include "game/cards/CardsFwd.h"
#include "game/effects/hover/HoverUIMessage.h"

namespace Game::UI {

class CardHoverPanelInfo final : public HoverPanelInfo {
public:
    CardHoverPanelInfo(Shared<Cards::Card> card, bool shouldDescribe)
        : Card(std::move(card)), ShouldDescribe(shouldDescribe) {}

    Shared<Cards::Card> Card;
    // The card's tooltip lines stand beside it.
    const bool ShouldDescribe;
};

} // namespace Game::UI
