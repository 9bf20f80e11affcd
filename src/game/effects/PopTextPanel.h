#pragma once
// Short notices that rise, fade and vanish, on real time. It owns a pool of them.

#include <deque>
#include <string>

#include "game/services/BaseMonoManager.h"

class PopTextPanel final : public BaseMonoManager<PopTextPanel> {
public:
    static Ref<PopTextPanel> Build();

    static constexpr float kHoldSeconds = 0.25f;

    // A blank text is ignored. It stays a moment once it has risen: longer for one that the player must read whole.
    void Show(const std::string& text, float holdSeconds = kHoldSeconds);
    // Shows it on the scene's panel, if there is one.
    static void Notify(const std::string& text);

private:
    Ref<SceneObject> CreateElement() const;
    Routine Play(Ref<SceneObject> element, float holdSeconds);

    std::deque<Ref<SceneObject>> elementPool_;
};
