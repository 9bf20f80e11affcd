#pragma once
// One option of the event panel, which owns it. Hovering explains the cards, relics and skills that its label names.

#include "engine/core/Callback.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneObject.h"
#include "game/cards/description/IDescriberMessage.h"

class Button;
class Text;

class UniButton final : public Component, public IDescriberMessage, public IHoverHandler {
public:
    // For a parent that is a column.
    static Ref<UniButton> Build(const Ref<SceneObject>& parent, std::string name);

    void Init(std::string label, Action onClick, bool interactable);
    // As the script gave it.
    const std::string& Label() const { return _label; }
    std::vector<DescriberMessage> GetMessage() override;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnDisable() override;

private:
    Ref<Text> text;
    Ref<Button> button;
    Ref<SceneObject> tooltipAnchor_;
    std::string _label;
};
