#pragma once
// How a card in the hand answers the pointer. The battle's states call it.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/cards/CardsFwd.h"

class CardClickReceiver final : public Component {
public:
    explicit CardClickReceiver(Ref<CardDriver> card) : driver(std::move(card)) {}

    // Lifts the face by that multiple of the usual way.
    void OnPointerEnter(float moveDirScale);
    void OnPointerExit();
    // Picks the card if the sun pays for it, and shakes it if not.
    void OnLeftClick();

    const Ref<CardDriver> driver;
    Vec3 PointerEnterLocalMoveDir{0, 0.02f, 0.04f};
    float PointerEnterDuration = 0.3f;
    float PointerExitDuration = 0.3f;
};
