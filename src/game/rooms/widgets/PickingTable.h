#pragma once
// What the rooms that work on one card of the deck have in common: the grid on the left, and on the right a slot that
// takes the clicked card, with a confirm button under it. `root` owns them.

#include <string>

#include "game/rooms/widgets/Button3D.h"
#include "game/rooms/widgets/CardDisplayer.h"
#include "game/rooms/widgets/CardSlot.h"

struct PickingTable {
    static constexpr Vec3 kGridPosition{-0.16f, 0, 0};
    static constexpr Vec3 kSlotPosition{0.35f, 0, -0.09f};

    static PickingTable Build(const Ref<SceneObject>& parent, const Ref<RoomHint>& tipText, std::string confirmLabel);

    // The card in the slot. When there is none, the player is asked to choose one.
    Ref<CardForDisplay> RequireCard() const;
    // Leaves only the slot and its card.
    void EndChoice() const;

    Ref<SceneObject> root;
    Ref<CardDisplayer> displayer;
    Ref<CardSlot> slot;
    Ref<Button3D> confirmButton;
};
