#pragma once
// The merge room: two cards of the deck become one, for the rest of the run.

#include "game/rooms/TableRoom.h"

class Button3D;
class CardDisplayer;
class CardForDisplay;
class CardSlot;

class SceneMerge final : public TableRoom {
public:
    static void Build(const Ref<SceneObject>& root);

    void OnEnter() override;
    void Update() override;
    void Confirm();
    // Puts both cards back, to choose the first again.
    void GoBack();

private:
    void OnSelectSlotA();
    void OnSelectSlotB();
    void OnCardSelect(Ref<CardForDisplay> card);
    void DisplaySlotACardCandidates();
    void DisplaySlotBCardCandidates();
    Routine ShowResult(Shared<Card> merged);

    Ref<CardDisplayer> displayer_;
    Ref<CardSlot> slotA_;
    Ref<CardSlot> slotB_;
    Ref<CardSlot> currentSelectedSlot_;
    Ref<Button3D> backButton_;
};
