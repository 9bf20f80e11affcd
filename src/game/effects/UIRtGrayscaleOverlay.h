#pragma once
// Turns the whole interface grey while the world behind it keeps its colours. The one instance outlives scene loads and
// owns a pass over the drawn interface, so it catches no pointer and costs nothing while it is off.

#include "engine/scene/Component.h"

class ScreenPass;

namespace Game::UI {

class UIRtGrayscaleOverlay final : public Component {
public:
    // It comes on only while the settings allow boss screen effects. Without its shader it says so, and the interface
    // keeps its colours.
    static void SetEnabled(bool enabled);
    static void ResetState();

private:
    static void EnsureInstance();
    void InternalSetEnabled(bool enabled);
    bool HasShader() const;

    static inline Ref<UIRtGrayscaleOverlay> instance;
    Ref<ScreenPass> pass_;
};

} // namespace Game::UI

using Game::UI::UIRtGrayscaleOverlay;
