#pragma once
// The store: cards and relics for money, one restocking, and the removal of cards. It owns the visit's controller.

#include "game/rooms/TableRoom.h"

class Button3D;
class StoreController;
class StoreRenderer;
class WorldText;

class SceneStore final : public TableRoom {
public:
    static void Build(const Ref<SceneObject>& root);

    Routine OnBeginEnter() override;
    void OnEnter() override;
    void OnExit() override { storeController_ = nullptr; }
    void Update() override;

    // None before the room is entered and after it is left.
    const Shared<StoreController>& Controller() const { return storeController_; }
    void RefreshStore();

private:
    Ref<StoreRenderer> renderer_;
    Ref<Button3D> refreshButton_;
    Ref<WorldText> refreshPrice_;
    Shared<StoreController> storeController_;
};
