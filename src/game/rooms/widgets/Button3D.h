#pragma once
// A thing on the table that is clicked like a button: it glows under the pointer and greys while it cannot be used.
// Its object needs a collider.

#include <string>

#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneObject.h"
#include "game/rooms/widgets/RendererGroup.h"

class Button3D final : public Component, public IHoverHandler, public IClickHandler {
public:
    static constexpr Vec2 kSize{0.16f, 0.05f};

    // A labelled brass key lying on the table.
    static Ref<Button3D> Build(const Ref<SceneObject>& parent, std::string name, std::string label, Vec3 position,
                               Vec2 size = kSize);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);

    void OnDisable() override { SetEmission(Colors::kBlack); }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent&) override { SetEmission(Colors::kBlack); }
    void OnPointerClick(const PointerEvent& event) override;
    bool AcceptsClicks() const override { return interactable_; }

    Signal<> OnClick;
    std::string ClickSound = "ui_click";
    RendererGroup rendererGroup;
    std::string EmissionPropertyName = "_Emission";
    Color EmissionHighLightColor{0.16f, 0.13f, 0.07f};
    Color DisabledColor = Colors::kGray;

private:
    void SetEmission(Color color) const { rendererGroup.SetColor(EmissionPropertyName, color); }

    std::vector<Color> originalTintColors_;
    bool interactable_ = true;
};
