#pragma once
// One floating text with its icon, kept over a point of the world. FloatTextUI owns and reuses it.

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "game/effects/BuffCaption.h"
#include "game/effects/FloatTextUtils.h"

class Text;
class UiImage;

namespace Game::UI {

class BuffUIElement final : public Component {
public:
    static constexpr Color kGoodColor = Color::Hex(0x94ff2a);
    static constexpr Color kBadColor = Color::Hex(0xff7171);

    // Starts inactive.
    static Ref<BuffUIElement> Build(const Ref<SceneObject>& parent);

    void Init(Vec3 worldPos, std::string content, Color color, FloatTextAnimation anim);
    void Init(Vec3 worldPos, const BuffCaption& buff, int delta, FloatTextAnimation anim);

    void LateUpdate() override { SetScreenPositionFromWorld(); }
    // After the camera has moved.
    int ExecutionOrder() const override;

    Ref<Text> text;
    Ref<UiImage> icon;

private:
    void ResetState();
    void SetScreenPositionFromWorld() const;
    void PlayIcon(Shared<Sprite> sprite) const;

    Vec3 trackedWorldPos_{0};
};

} // namespace Game::UI
