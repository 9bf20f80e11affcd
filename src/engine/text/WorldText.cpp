/*
 * Hands its colour to the text drawing it inherits, after turning a billboard to the viewer or
 * leaving out one-sided text seen from behind.
 */
#include "engine/text/WorldText.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

WorldText::WorldText(std::string text, Vec2 boxSize, const TextStyle& style, Color color, int order)
    : TextBlock(std::move(text), style), boxSize(boxSize), color(color) {
    sortingOrder = order;
}

void WorldText::Draw(DrawList& list) {
    if (billboard) {
        // With billboard set, oneSided is not consulted.
        list.SetTransform(list.FacingViewer(Object()->Position(), Object()->WorldScale()));
    } else if (oneSided && list.IsSeenFromBehind()) {
        return;
    }
    DrawText(list, color, Colors::kWhite);
}
