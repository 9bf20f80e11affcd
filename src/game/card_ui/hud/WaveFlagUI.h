#pragma once
// A bar with a caption that shows how far the battle's waves have come.

#include "engine/scene/Component.h"

class Text;
class UiImage;
struct Placement;

class WaveFlagUI final : public Component {
public:
    // About 110x28.
    static Ref<WaveFlagUI> Build(const Ref<SceneObject>& parent, const Placement& placement);

    void SetProcess(int restWave, int maxWave);

private:
    Ref<Text> text_;
    Ref<UiImage> bar_;
};
