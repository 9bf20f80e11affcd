#pragma once
// Lights the arrows on the cells that a card would attack: the card under the pointer, or one about to be planted.

#include <vector>

#include "game/cards/CardsFwd.h"
#include "game/services/BaseMonoManager.h"
#include "game/services/input/RayDetector.h"

class CardGrid;

class AttackRangeRender final : public BaseMonoManager<AttackRangeRender> {
public:
    // Follows the pointer; call it every frame.
    void ShowCardAttackRange();
    void ShowCardAttackRange(const Ref<Card>& card, const Ref<CardGrid>& grid);
    void Clear();
    // Empty for a card without an attack.
    static std::vector<Ref<CardGrid>> GetGridInRange(const Ref<Card>& card, const Ref<CardGrid>& grid);

private:
    void OnCardEnter(const Ref<SceneObject>& object);

    RayDetector cardDetecator_{Layer::Card};
    // Made once: the pointer is followed every frame.
    const HoverEvent onCardEnter_{this, &AttackRangeRender::OnCardEnter};
    const HoverEvent onCardExit_{this, &AttackRangeRender::Clear};
    std::vector<Ref<CardGrid>> buffer_;
    Ref<Card> tempCard_;
    Ref<CardGrid> tempGrid_;
    bool showsHoveredCard_ = false;
};
