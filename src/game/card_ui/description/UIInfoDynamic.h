#pragma once
// Shows a line, set at run time, in the main tooltip window while the pointer is over its interface element.

#include <optional>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "game/cards/description/DescriberMessage.h"

class UIInfoDynamic : public Component, public IHoverHandler {
public:
    void SetMessage(DescriberMessage message) { message_ = std::move(message); }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnDisable() override;

private:
    std::optional<DescriberMessage> message_;
};
