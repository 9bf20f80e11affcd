#pragma once
// One choice of a room, as a paper tile with a picture over a text. The whole tile is its button.

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/SceneObject.h"

class Button;
class Text;
class UiImage;

class UpgradeOptionElement final : public Component {
public:
    static constexpr Vec2 kSize{168, 156};

    // `parent` has a layout that places it.
    static Ref<UpgradeOptionElement> Build(const Ref<SceneObject>& parent, std::string name, Vec2 size = kSize);

    void Init(const std::string& picture, std::string description, Action onConfirm);

    Ref<UiImage> image;
    Ref<Text> text;
    Ref<Button> button;
};
