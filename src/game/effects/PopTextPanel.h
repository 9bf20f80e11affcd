#pragma once
// Short notices that rise, fade and vanish, on real time. It owns a pool of them.

#include <deque>
#include <string>

#include "game/services/BaseMonoManager.h"

class PopTextPanel final : public BaseMonoManager<PopTextPanel> {
public:
    static Ref<PopTextPanel> Build();

    // A blank text is ignored.
    void Show(const std::string& text);
    // Shows it on the scene's panel, if there is one.
    static void Notify(const std::string& text);

private:
    Ref<SceneObject> CreateElement() const;
    Routine Play(Ref<SceneObject> element);

    std::deque<Ref<SceneObject>> elementPool_;
};
