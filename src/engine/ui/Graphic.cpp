#include "engine/ui/Graphic.h"

#include "engine/ui/UiPicking.h"

void Graphic::OnAttached() {
    UiComponent::OnAttached();
    UiPicking::Add(this);
}
