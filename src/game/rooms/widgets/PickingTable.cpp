/*
 * Builds the grid, the slot and the confirm button under one root and links the first two, so that
 * choosing another card sends the earlier one home. What confirming does is left to the room, as
 * no listener is added here.
 */
#include "game/rooms/widgets/PickingTable.h"

#include "game/cards/view/CardForDisplay.h"
#include "game/rooms/widgets/RoomEffects.h"

PickingTable PickingTable::Build(const Ref<SceneObject>& parent, const Ref<RoomHint>& tipText,
                                 std::string confirmLabel) {
    constexpr Vec3 kButtonOffset{0, 0, -0.152f};
    PickingTable table;
    table.root = parent->CreateChild("PickingTable");
    table.displayer = CardDisplayer::Build(table.root, kGridPosition, tipText);
    table.slot = CardSlot::Build(table.root, "Slot", kSlotPosition);
    table.confirmButton =
        Button3D::Build(table.root, "Confirm", std::move(confirmLabel), kSlotPosition + kButtonOffset);
    // Captures a copy of the struct once its members are set, since the local one ends with Build.
    table.displayer->SetCardSelectEvent([table](const Ref<CardForDisplay>& card) {
        // Detaching comes first, or Receive would destroy the old card. On the first pick there is
        // none, which FlyBack accepts.
        table.displayer->FlyBack(table.slot->DetachCurrentCard());
        table.slot->Receive(card);
    });
    return table;
}

Ref<CardForDisplay> PickingTable::RequireCard() const {
    const auto card = slot->GetCurrentCard();
    if (!card) RoomEffects::ShowTip("请选择卡牌");
    return card;
}

void PickingTable::EndChoice() const {
    displayer->Clear();
    confirmButton->Object()->SetActive(false);
}
