#pragma once
// Brings its object, a prop of a room or of the menu, onto the table and takes it away again.

#include "engine/scene/SceneObject.h"

class TransitionAnimator final : public Component {
public:
    enum class AnimationType { Fall, Grow };
    using List = std::vector<Ref<TransitionAnimator>>;

    explicit TransitionAnimator(AnimationType animation = AnimationType::Fall) : type(animation) {}

    // Every prop below the root, initialised.
    static List InitAll(const Ref<SceneObject>& root);
    // Each prop after a short delay of its own.
    static void AllIn(const List& props);
    static void AllOut(const List& props);

    // Remembers the prop's place and hides it.
    void Init();
    void AnimIn(float duration, float enterHeight, float delayTime);
    void AnimOut(float duration, float leaveHeight, float delayTime);

private:
    Routine Leave(float duration, float leaveHeight, float delayTime);

    AnimationType type;
    Vec3 originPosition{0};
    bool leaving_ = false;
};
