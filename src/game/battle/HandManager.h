#pragma once
// The cards that the player holds: their order, their layout and which of them the sun can pay for. The card objects
// are its children while they are in the hand. Only drawing heeds the hand limit.

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "game/battle/HandManagerDisplayMode.h"
#include "game/services/BaseMonoManager.h"

class CameraGroup;

namespace Game::Scene::Battle {

class HandManager final : public BaseMonoManager<HandManager> {
public:
    using OnRemove = Callback<void(Shared<Card>)>;

    void Awake() override;

    void Join(const Shared<Card>& card);
    void Join(const Ref<CardDriver>& driver);
    void JoinAt(const Ref<CardDriver>& driver, int index);
    // The card flies in from the draw pile.
    Routine JoinCardCoroutine(Shared<Card> card);
    Routine JoinCardCoroutine(Ref<CardDriver> driver);

    // The object lives on, and the others keep their places.
    bool DepartCard(const Ref<CardDriver>& driver);
    // For a card that has already left, `updatePos` closes the gap.
    bool DepartCard(const Shared<Card>& card, bool updatePos);
    // Flies the card towards the discard pile, hands it to `onRemove` and destroys its object.
    Routine RemoveCardCoroutine(Shared<Card> card, OnRemove onRemove);
    Routine RemoveAllCardCoroutine(OnRemove onRemove);
    Routine ExhaustCardCoroutine(Shared<Card> card);

    bool IsEmpty() const { return GetCurrentCardCount() == 0; }
    int GetCurrentCardCount() const;
    std::vector<Shared<Card>> GetAllHandsCard() const;
    // The card objects in hand order.
    std::vector<Ref<CardDriver>> Drivers() const;
    // None for a card that is not in the hand.
    Ref<CardDriver> FindDriver(const Shared<Card>& card) const;
    int GetCardIndex(const Ref<CardDriver>& driver) const;

    void UpdateCardTransform(float stagger = 0);
    // Each layout is placed for one view, and the fan lies below the hand view's sight, so only the views choose it:
    // the fixed-camera setting leaves the layout alone.
    void UpdateLayout(bool isVertical);
    // In rows beside the board, rather than in a fan.
    bool IsVertical() const { return displayMode_ == &verticalDisplayMode; }
    // Where a dealt card starts its flight.
    Vec3 GetCardEnterPosition() const;
    void SetHandCameraPriority(int priority);
    // Marks the cards that can be paid for.
    void UpdateOutLine();

    HandManagerDisplayMode horizontalDisplayMode;
    HandManagerDisplayModeVertical verticalDisplayMode;
    Ref<CameraGroup> vCameraGroup;
    float layoutStaggerPerCard = 0.02f;

private:
    const HandManagerDisplayMode* displayMode_ = &horizontalDisplayMode;
    std::vector<Ref<CardDriver>> cardDriverList_;
};

} // namespace Game::Scene::Battle

using Game::Scene::Battle::HandManager;
