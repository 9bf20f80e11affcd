/*
 * Passes short cues on to a card's view or to a floating text, with the null check here so that
 * callers need none.
 */
#include "game/cards/view/CardCues.h"

#include "game/cards/CardDriver.h"
#include "game/cards/view/CardView.h"
#include "game/effects/FloatTextUI.h"

void Flash(const Ref<CardDriver>& target, Color color) {
    if (target) target->CardView()->Flash(color, 0.1f, 0.2f, 0.2f);
}

void Shake(const Ref<CardDriver>& target) {
    if (target) target->CardView()->Shake();
}

void FloatText(const Ref<CardDriver>& target, std::string text, Color color) {
    if (target) ShowFloatText(target->Object(), std::move(text), "#" + color.ToHex());
}
