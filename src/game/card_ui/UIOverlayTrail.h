#pragma once
// The ribbon behind a flying card image: it thins and fades with the image, and each point fades with its age in real
// time. Once its target is gone it runs out and destroys its object.

#include <deque>

#include "engine/ui/Graphic.h"

namespace Game::UI {

class UIOverlayTrail final : public Graphic {
public:
    static Ref<UIOverlayTrail> Create(const Ref<SceneObject>& parent, const Ref<SceneObject>& target);

    explicit UIOverlayTrail(const Ref<SceneObject>& target);

    void LateUpdate() override;
    void Paint(DrawList& list, Color shade) override;

private:
    struct TrailPoint {
        Vec2 Position;
        double Time;
        float Width;
        float Alpha;
    };

    void TakePoint();

    Ref<SceneObject> target_;
    float widthScaleBase_;
    float sampleTimer_ = 0;
    // The oldest first.
    std::deque<TrailPoint> points_;
};

} // namespace Game::UI
