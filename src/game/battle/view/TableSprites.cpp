/*
 * Hangs a sprite on a new child object turned a quarter turn about its x axis, so the picture lies
 * flat instead of standing upright.
 */
#include "game/battle/view/TableSprites.h"

Ref<SpriteRenderer> LayFlat(const Ref<SceneObject>& parent, std::string name, const std::string& asset, Vec2 size,
                            int order) {
    const auto object = parent->CreateChild(std::move(name));
    object->SetLocalRotation(Euler(90, 0, 0));
    return object->Add<SpriteRenderer>(asset.empty() ? nullptr : Sprite::Load(asset), size, order);
}
