#pragma once
// Cuts what is drawn on and below its object, and the pointer's reach there, to the object's upright rectangle.

#include "engine/ui/RectTransform.h"

class RectMask final : public UiComponent {};
