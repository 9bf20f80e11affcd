#pragma once
// The night at the campfire: the screen goes dark, a few lines pass, and the player wakes with sanity restored.

#include "engine/scene/SceneObject.h"

class CanvasGroup;
class Text;

class SleepPanel final : public Component {
public:
    static Ref<SleepPanel> Build(const Ref<SceneObject>& parent);
    // The player's sanity after a sleep now.
    static int RestedHealth();

    Routine Sleep();

private:
    Routine SpokeRandom();

    Ref<CanvasGroup> canvasGroup_;
    Ref<Text> text_;
};
