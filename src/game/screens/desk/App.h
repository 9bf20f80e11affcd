#pragma once
// An icon on the desk computer's screen. A click selects it and a double click opens it; the scene needs a
// DoubleClickDetector for that.

#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "framework/event/IEventMessage.h"

class UiImage;

namespace EventDefineApp {
// Some icon was clicked.
struct OnClickAPP : IEventMessage {};
} // namespace EventDefineApp

class App final : public Component, public IHoverHandler {
public:
    App(const Ref<UiImage>& hoverMark, const Ref<UiImage>& selectionMark);

    void Open();

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Ref<UiImage> highLightImage;
    Ref<UiImage> highLightImage2;
    bool IsEnter = false;
    bool IsOpen = false;
    Signal<> OnAppOpen;

private:
    void Deselect();
};
