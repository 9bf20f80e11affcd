#pragma once
// The pictures that make up the board.

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

// On a new child of the parent. `asset` may be empty for none yet.
Ref<SpriteRenderer> LayFlat(const Ref<SceneObject>& parent, std::string name, const std::string& asset, Vec2 size,
                            int order);
