#pragma once
// The chest room: opening the chest pays some money and offers a choice of relics.

#include "game/rooms/TableRoom.h"
#include "game/run/RoomInterfaces.h"
#include "game/services/definitions/ItemType.h"

class UpgradeOptionUI;

class SceneChest final : public TableRoom, public IChestRoom {
public:
    static void Build(const Ref<SceneObject>& root);

    void Init(int itemCount, bool isBossItem) override;
    Routine OnBeginEnter() override;

    // Only the first opening draws and pays.
    void OpenUI();

private:
    void ShowOpened() const;
    void Choose(ItemType type);
    Routine OpenGift(ItemType type);
    void SwitchOut() override;

    Ref<SceneObject> chest_;
    Ref<UpgradeOptionUI> optionUI_;
    int itemCount_ = 1;
    bool isBossItem_ = false;
    bool isGenerateItem_ = false;
};
