#pragma once
// The sheet on which the guide shows a newcomer what the places on the map are. `parent` owns it.

#include "engine/scene/SceneObject.h"

Ref<SceneObject> BuildMapLegend(const Ref<SceneObject>& parent);
