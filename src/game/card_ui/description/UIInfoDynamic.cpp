/*
 * Shows the message, if one is set, on entering; leaving and disabling both hide it.
 */
#include "game/card_ui/description/UIInfoDynamic.h"

#include "game/card_ui/description/Describer.h"

void UIInfoDynamic::OnPointerEnter(const PointerEvent&) {
    if (message_) Describer::ShowBeside(Object(), {*message_});
}

void UIInfoDynamic::OnPointerExit(const PointerEvent&) { Describer::HideFor(Object()); }

void UIInfoDynamic::OnDisable() { Describer::HideFor(Object()); }
