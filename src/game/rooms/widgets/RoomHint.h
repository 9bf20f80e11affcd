#pragma once
// The line under a room's title that says what to do now, on a strip as wide as its text. An empty one is not shown.

#include <string>

#include "engine/scene/SceneObject.h"

class Text;

class RoomHint final : public Component {
public:
    static Ref<RoomHint> Build(const Ref<SceneObject>& canvas);

    void SetText(std::string text);

private:
    Ref<Text> text_;
};
