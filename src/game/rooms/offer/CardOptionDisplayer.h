#pragma once
// Lays out a row of cards from which the player takes at most one into the deck. It owns the running offer.

#include "game/rooms/offer/CardOptionController.h"

class CardOptionDisplayer final : public Component {
public:
    static Ref<CardOptionDisplayer> Build(const Ref<SceneObject>& parent, Vec3 center);
    // What to tell the player about an offer from that source.
    static std::string Hint(CardAccess access);

    // Replaces the running offer. `onEnd` runs once: when a pick has been shown, or the offer is ended early.
    void Init(std::vector<Shared<CardConfig>> data, Action onEnd);
    void ForceCompleteCurrentOption();
    // Drops the running offer without ending it.
    void Clear();
    bool IsSelectionAnimating() const { return controller_ && controller_->IsSelectionAnimating(); }

    float DisplayGap = 0.18f;
    Ref<SceneObject> DisplayCenter;
    Ref<SceneObject> ShowPos;

private:
    Shared<CardOptionController> controller_;
};
