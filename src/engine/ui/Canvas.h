#pragma once
// The root of a tree of interface elements, drawn over the world. Every canvas covers the window and has the same
// space: the origin at the bottom left, and at least 800 x 450 units, more along one axis when the window is not
// 16:9. An element's world position is its position in that space.
//
// Elements are drawn in tree order, canvases by sort order. A Canvas added to an element inside another lifts that
// subtree to its own sort order and out of any mask.

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

// World points to canvas points through the main camera and the window as they are at one moment; see
// ScreenProjection.
class CanvasProjection {
public:
    CanvasProjection();
    Vec2 operator()(Vec3 worldPoint) const;
    // None for a point nearer than the camera's near plane or behind it, which is never drawn: its projection would
    // land mirrored, or at any distance, across the screen.
    std::optional<Vec2> Seen(Vec3 worldPoint) const;

private:
    std::optional<ScreenProjection> screen_;
    float nearPlane_ = 0;
    float scale_;
};

class Canvas final : public Renderer {
public:
    static constexpr Vec2 kReferenceSize{800, 450};

    static Ref<Canvas> Create(std::string name, int sortOrder = 0, const Ref<SceneObject>& parent = nullptr);
    explicit Canvas(int sortOrder = 0) { sortingOrder = sortOrder; }

    // Window pixels to a canvas unit.
    static float Scale();
    static Vec2 Size();
    static Vec2 ScreenToCanvas(Vec2 screenPoint) { return screenPoint / Scale(); }
    static Vec2 CanvasToScreen(Vec2 canvasPoint) { return canvasPoint * Scale(); }
    static Vec2 PointerPosition();
    // Through the main camera.
    static Vec2 WorldToCanvas(Vec3 worldPoint);
    // The same for many points of this moment.
    static CanvasProjection WorldProjection() { return {}; }
    // Where any object appears: an interface element's own position, or a world object's through the camera.
    static Vec2 PositionOf(const Ref<SceneObject>& object);

    // Only the engine calls this.
    static void FitAllToWindow();

    // When set, the canvas is laid out at this size and stretched over the window: for one drawn into a texture of
    // this shape, which must look the same whatever the window's shape.
    Vec2 fixedSize{0};

    RenderQueue Queue() const override { return RenderQueue::Overlay; }
    void Draw(DrawList& list) override;
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // To a window of the given size in canvas units.
    void FitToWindow(Vec2 size) const;

    // None for a canvas that only lifts an element of another.
    Ref<RectTransform> rect_;
};
