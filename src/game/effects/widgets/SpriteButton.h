#pragma once
// A clickable sprite in the world that glows under the pointer. Its object needs a SpriteRenderer; unless it has a
// collider already, it gets one of the sprite's size.

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

class SpriteButton final : public Component, public IHoverHandler, public IClickHandler {
public:
    Signal<> OnClick;
    std::string BseColorName = "_BaseColor";
    std::string EmissionName = "_EmissionColor";
    // Empty is silent.
    std::string ClickAudioAssetId = "ui_click";
    std::string MouseEnterAudioAssetId = "ui_hover";
    Color HighLightEmissionColor{0.26f, 0.18f, 0.05f};
    bool IsLocked = false;

    void Lock();
    void UnLock();

    void OnAttached() override;
    void OnDisable() override { OnPointerExit({}); }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    bool AcceptsClicks() const override { return !IsLocked; }

private:
    void Play(const std::string& sound) const;

    Ref<SpriteRenderer> _renderer;
};
