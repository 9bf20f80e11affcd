#pragma once
// Pictures on the battle table, each on a new child of its parent.

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

// A zero side follows from the picture's proportions. `asset` may be empty for now.
Ref<SpriteRenderer> LayFlat(const Ref<SceneObject>& parent, std::string name, const std::string& asset, Vec2 size,
                            int order);
// A cut-out of Image/Props that stands on the table, leaning back so that it also shows from above.
void StandProp(const Ref<SceneObject>& parent, const std::string& prop, Vec2 place, float height);
void LayProp(const Ref<SceneObject>& parent, const std::string& prop, Vec2 place, float width, float yaw);
