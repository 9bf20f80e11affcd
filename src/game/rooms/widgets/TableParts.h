#pragma once
// Small pieces that the rooms lay on the table. Each is a new child of `parent`, which owns it.

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

class SpriteRenderer;
class WorldText;
struct Sprite;

namespace TableParts {

// An object turned so that its pictures and texts lie face up.
Ref<SceneObject> Flat(const Ref<SceneObject>& parent, std::string name, Vec3 position);
// A nine-sliced picture of Image/UI, at the size its border has on the table.
Shared<Sprite> Skin(const std::string& picture);
// A zero side follows the picture's proportions.
Ref<SpriteRenderer> Picture(const Ref<SceneObject>& parent, const std::string& asset, Vec3 position, Vec2 size,
                            int order = 0);
// One line of pale writing with an ink outline.
Ref<WorldText> Caption(const Ref<SceneObject>& parent, std::string text, Vec3 position);
// The same on a small dark plaque. The text is on the plaque's own object.
Ref<WorldText> Tag(const Ref<SceneObject>& parent, std::string text, Vec3 position, float width);
// An empty tag in front of `thing`, which is `length` long.
Ref<WorldText> PriceTag(const Ref<SceneObject>& thing, float length);

} // namespace TableParts
