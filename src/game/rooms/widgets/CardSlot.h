#pragma once
// A marked place on the table that holds one card. It owns that card's object until it is detached.

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/SceneObject.h"
#include "game/cards/CardsFwd.h"

class CardForDisplay;
class SpriteRenderer;

class CardSlot final : public Component {
public:
    static Ref<CardSlot> Build(const Ref<SceneObject>& parent, std::string name, Vec3 position);

    // A copy of that card object flies here, in place of the one held before.
    void Receive(const Ref<CardForDisplay>& card);
    Ref<CardForDisplay> GetCurrentCard() const { return currentCard_; }
    Ref<CardForDisplay> DetachCurrentCard() { return std::exchange(currentCard_, nullptr); }
    void Clear();

    // Lights the outline, and puts it out.
    void Select();
    void CancleSelect();

    Signal<> OnSelectEvent;

private:
    Ref<SceneObject> displayPos_;
    Ref<SpriteRenderer> outLineRenderer_;
    Ref<CardForDisplay> currentCard_;
};
