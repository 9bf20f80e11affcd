#pragma once
// What the pointer detectors report with.

#include "engine/core/Callback.h"
#include "engine/scene/SceneObject.h"

using HoverEvent = Callback<void(Ref<SceneObject>)>;

enum class PointerClickType { ButtonDown, ButtonUp };
