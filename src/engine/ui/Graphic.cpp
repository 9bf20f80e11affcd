/*
 * Numbers graphics from 1 as they are attached, and enlists them for picking while enabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UiPicking.h"

namespace {
std::uint64_t graphicsMade = 0;
}

void Graphic::OnAttached() {
    UiComponent::OnAttached();
    madeAt_ = ++graphicsMade;
}

void Graphic::OnEnable() { UiPicking::Add(this); }
void Graphic::OnDisable() { UiPicking::Remove(this); }
