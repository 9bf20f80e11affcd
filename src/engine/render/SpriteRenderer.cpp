/*
 * Draws one sprite as a flat or nine-slice rectangle, sized by DrawnSize and placed around the
 * pivot.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

SpriteRenderer::SpriteRenderer(Shared<Sprite> picture, Vec2 worldSize, int order)
    : sprite(std::move(picture)), size(worldSize) {
    sortingOrder = order;
}

Vec2 SpriteRenderer::DrawnSize() const {
    if (!sprite || (size.x != 0 && size.y != 0)) return size;
    const Vec2 own = sprite->WorldSize();
    // A width of 2 for a sprite of 4 by 3 scales both sides by 0.5, giving 2 by 1.5.
    if (size.x != 0) return own * (size.x / own.x);
    return size.y != 0 ? own * (size.y / own.y) : own;
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    if (billboard) {
        list.SetTransform(list.FacingViewer(Object()->Position(), Object()->WorldScale()));
    } else if (oneSided && list.IsSeenFromBehind()) {
        return;
    }
    const Vec2 drawn = DrawnSize() * Vec2(flipX ? -1 : 1, 1);
    // The pivot lies at the object's origin. A flipped sprite has a negative width, which mirrors
    // it about the pivot.
    const Rect rect = Rect::FromCorners(-drawn * sprite->pivot, drawn * (1.f - sprite->pivot));
    if (sliced) {
        list.SlicedPicture(*sprite, rect, color, 1 / sprite->pixelsPerUnit);
    } else {
        list.Picture(*sprite, rect, color);
    }
}
