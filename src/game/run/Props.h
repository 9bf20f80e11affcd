#pragma once
// Builders of what furnishes a room: cloths and painted cut-outs on the table. `picture` is a bare name in Image/Props,
// and the parent owns the result.

#include <string>

#include "engine/scene/SceneObject.h"

namespace Props {

// A room's `ground`, with its cloth lying at the origin.
Ref<SceneObject> Ground(const Ref<SceneObject>& room, const std::string& picture, float width);
// These two come and go with the room. A cut-out stands on its bottom edge, leaning back to face the player.
Ref<SceneObject> Cutout(const Ref<SceneObject>& parent, const std::string& picture, Vec3 position, float height);
Ref<SceneObject> Flat(const Ref<SceneObject>& parent, const std::string& picture, Vec3 position, float width,
                      float turnDegrees = 0);

} // namespace Props
