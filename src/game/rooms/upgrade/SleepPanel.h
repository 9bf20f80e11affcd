#pragma once
// The night at the campfire: the camp goes dark but for the fire's glow, a few lines pass, and the player wakes with
// sanity restored.

#include "engine/scene/SceneObject.h"

class CanvasGroup;
class Text;

class SleepPanel final : public Component {
public:
    static Ref<SleepPanel> Build(const Ref<SceneObject>& parent);
    // The player's sanity after a sleep now.
    static int RestedHealth();

    // `fire` is where the camp's fire burns, which glows on through the night.
    Routine Sleep(Vec3 fire);

private:
    Routine SpokeRandom();

    Ref<CanvasGroup> canvasGroup_;
    Ref<Text> text_;
    Ref<SceneObject> glow_;
};
