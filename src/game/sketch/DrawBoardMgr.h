#pragma once
// The way into painting cards: it shows every card of the game, and opens the selector for the one that is clicked. It
// owns those sample cards.

#include "engine/scene/Component.h"
#include "game/cards/CardsFwd.h"
#include "game/services/definitions/CardType.h"

namespace SketchBoard {

class CustomCardArtSelector;

class DrawBoardMgr final : public Component {
public:
    // Along with the selector and the drawing panel.
    static Ref<DrawBoardMgr> Build();

    void OpenCardDisplayer();
    void Open(CardType type) const;

private:
    std::vector<Shared<Card>> cardDatas;
    Ref<CustomCardArtSelector> selector;
};

} // namespace SketchBoard
