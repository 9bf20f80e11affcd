#pragma once
// The base of every component that shows something. A frame finds the enabled ones by walking the scene, so they cost
// nothing while nothing is drawn.
//
// Opaque renderers come first and hide what is behind them. Blended ones follow by sorting order, then from far to
// near. Overlays come last, by sorting order and then in scene order.

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class DrawList;

enum class RenderQueue { Opaque, Blended, Overlay };

namespace SortingOrders {
inline constexpr int kGround = -200; // mats, cells and whatever else shadows fall on
inline constexpr int kShadow = -100;
inline constexpr int kEffect = 100;
} // namespace SortingOrders

class Renderer : public Component {
public:
    virtual RenderQueue Queue() const { return RenderQueue::Blended; }
    // Must not change the scene.
    virtual void Draw(DrawList& list) = 0;

    Material material;
    int sortingOrder = 0;
    // False sorts it by itself even inside a SortingGroup.
    bool joinsGroup = true;
};
