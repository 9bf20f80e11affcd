#pragma once
// The lake: one plant of the deck is dipped in it, and keeps one of three skills drawn for the visit.

#include "game/rooms/TableRoom.h"
#include "game/rooms/widgets/PickingTable.h"

class LakeRitual;
class UpgradeOptionUI;

class SceneFire final : public TableRoom {
public:
    static void Build(const Ref<SceneObject>& root);

    Routine OnBeginEnter() override;
    void OnEnter() override;
    // Offers the skills for the card in the slot.
    void Confirm();

private:
    void DrawSkills();
    void Choose(const Shared<CardSkillSO>& skill);
    Routine Teach(Ref<CardForDisplay> card, Shared<CardSkillSO> skill);

    PickingTable table_;
    Ref<UpgradeOptionUI> optionUI_;
    Ref<LakeRitual> timeLine_;
    // Copies, because they are made mergeable.
    std::vector<Shared<CardSkillSO>> soList_;
};
