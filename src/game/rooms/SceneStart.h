#pragma once
// The first room of a run: the guide talks, the starting deck is shown, and the player adds two cards to it. The very
// first run is told about the map instead of being offered cards.

#include "game/rooms/TableRoom.h"

class CardDisplayer;
class CardOptionDisplayer;

class SceneStart final : public TableRoom {
public:
    static void Build(const Ref<SceneObject>& root);

    void OnEnter() override;

private:
    Routine LogicSequence();
    Routine LogicSequenceFirst();
    Routine DisplayInitialCards();
    Routine SelectRandomCards(CardAccess access);

    Ref<CardDisplayer> displayer_;
    Ref<CardOptionDisplayer> optionDisplayer_;
    Ref<VirtualCamera> offerCamera_;
    Ref<SceneObject> map_;
    Ref<SceneObject> continueButton_;
    Ref<SceneObject> skipButton_;
    bool isOfferOpen_ = false;
};
