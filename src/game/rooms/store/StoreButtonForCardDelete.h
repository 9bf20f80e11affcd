#pragma once
// The store's card removal. Its price is kept in the player's data and rises with each removal of the run.

#include "engine/scene/SceneObject.h"

class Button3D;
class WorldText;

class StoreButtonForCardDelete final : public Component {
public:
    static constexpr int PriceIncreasePerDelete = 25;

    static Ref<StoreButtonForCardDelete> Build(const Ref<SceneObject>& parent, Vec3 position);

    void StartDelete();
    void Update() override;

private:
    Routine CoDeleteCard();

    Ref<Button3D> button_;
    Ref<WorldText> priceText_;
    RoutineHandle deleting_;
};
