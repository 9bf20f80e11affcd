/*
 * Ties a key's face and letter to its pointer events and passes a click on through OnClick. The
 * key does not know what its letter is for; its owner sets it with InitChar and listens.
 */
#pragma once
// One key of the on-screen keyboard, which swells and lights up under the pointer.

#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "game/effects/widgets/Theme.h"

class VirtualKey final : public Component, public IHoverHandler, public IClickHandler {
public:
    VirtualKey(const Ref<Graphic>& face, const Ref<Text>& letter) : tmpText(letter), image(face) {}

    Color HighLightColor = Palette::kSun;
    Signal<> OnClick;

    void InitChar(char letter) { tmpText->SetText(std::string(1, letter)); }

    // The face's colour has to be final by now, since leaving the key restores this copy.
    void Start() override { originColor = image->color; }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override { OnClick.Invoke(); }

private:
    void Show(float faceScale, float letterScale, Color faceColor);

    Ref<Text> tmpText;
    Ref<Graphic> image;
    Color originColor;
};
