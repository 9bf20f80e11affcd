#pragma once
// The front of a card shown beside something. It owns its canvas card, and destroys itself when its target is gone.

#include "engine/scene/SceneObject.h"
#include "game/cards/CardsFwd.h"

class CanvasGroup;

class DescriptionWindowForCard final : public Component {
public:
    static constexpr Vec2 kSize{100, 140};

    static Ref<DescriptionWindowForCard> Build(const Ref<SceneObject>& parent);

    void Show(const Shared<Card>& card);
    // The offset is in world units, or for an interface element in fractions of the screen.
    void SetPos(const Ref<SceneObject>& target, Vec3 offset);

    int ExecutionOrder() const override;
    void LateUpdate() override { UpdatePos(); }

private:
    void UpdatePos();

    Ref<CanvasGroup> group_;
    Ref<SceneObject> target_;
    Vec3 offset_{0};
};
