#pragma once
// The panel on which images of cards fly to the piles. A flight is only a picture: it owns its image and its trail and
// never touches the card. Panel positions run from (0, 0) to (800, 450), whatever the shape of the window.

#include <vector>

#include "engine/core/Math.h"
#include "game/cards/CardsFwd.h"
#include "game/services/BaseMonoManager.h"

namespace Game::UI {

class CardTweenPanel final : public BaseMonoManager<CardTweenPanel> {
public:
    using CardList = std::vector<Shared<Card>>;

    static constexpr Vec2 InventoryPilePos{44, 330};
    static constexpr Vec2 DrawPilePos{30, 30};
    static constexpr Vec2 DiscardPilePos{750, 30};
    static constexpr Vec2 ExhaustPilePos{750, 50};
    static constexpr Vec2 OverDrawCardStartPos{650, 150};
    static constexpr Vec2 kSpreadCentre{400, 230};
    static constexpr float ShuffleFlyStagger = 0.03f;

    // Flights to InventoryPilePos end on `deckButton` when there is one.
    static Ref<CardTweenPanel> Build(const Ref<SceneObject>& deckButton = nullptr);
    // While the button lives, flights to or from that anchor start or end on it, wherever the layout put it.
    void SetPileButton(Vec2 pileAnchor, const Ref<SceneObject>& button);

    // A Vec3 is a point of the world, a Vec2 one of the panel. The image hovers for `startDelay` before it leaves.
    void CardEnterPileTween(const Shared<Card>& card, Vec3 startWorldPos, Vec2 targetPos, float startDelay = 1);
    void CardEnterPileTween(const Shared<Card>& card, Vec2 startAnchoredPos, Vec2 targetPos, float startDelay = 1);
    void CardEnterPileTween(const CardList& cards, Vec2 targetPos);
    void CardEnterPileTween(const CardList& cards, Vec3 startWorldPos, Vec2 targetPos, float startDelay = 1);
    // Seconds from the call until the image is gone.
    static float GetCardEnterPileTweenTotalDuration(float startDelay);

    void CardShuffleFlyTween(const CardList& cards, Vec2 startPos, Vec2 endPos, float flyDuration, float cardSize,
                             float maxAlpha, float minAlpha);
    // Also waits until the last card has landed.
    Routine CardShuffleFlyTweenRoutine(CardList cards, Vec2 startPos, Vec2 endPos, float flyDuration, float cardSize,
                                       float maxAlpha, float minAlpha);

    static Vec2 GetStartPosByCount(int index, int count, Vec2 centre = kSpreadCentre);

private:
    void EnterPileSpread(const CardList& cards, Vec2 centre, Vec2 targetPos, float startDelay);
    Ref<SceneObject> CreateImage(const Shared<Card>& card, Vec2 position, float scale, float alpha) const;
    Vec2 PileAt(Vec2 anchor) const;

    Ref<SceneObject> trailRoot_;
    std::vector<std::pair<Vec2, Ref<SceneObject>>> pileButtons_;
};

} // namespace Game::UI

using Game::UI::CardTweenPanel;
