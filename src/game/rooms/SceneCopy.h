#pragma once
// The copy room: one card of the deck is pressed into two.

#include "game/rooms/TableRoom.h"
#include "game/rooms/widgets/PickingTable.h"

class SceneCopy final : public TableRoom {
public:
    static void Build(const Ref<SceneObject>& root);

    void OnEnter() override;
    void Confirm();

private:
    Routine ShowCopy(Ref<CardForDisplay> original);

    PickingTable table_;
};
