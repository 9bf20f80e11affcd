#pragma once
// Effects that lie on a card for as long as a buff lasts. `layer` is the card's CardView::OverlayLayer; the caller
// destroys what it gets.

#include "engine/core/Ref.h"

class SceneObject;

Ref<SceneObject> CreateBufferEffect(const Ref<SceneObject>& layer);
Ref<SceneObject> CreateIceEffect(const Ref<SceneObject>& layer);
Ref<SceneObject> CreateOctEffect(const Ref<SceneObject>& layer);
