#pragma once
// What a frame shows, gathered from the scene and put in painting order. It borrows the components for that frame.

#include <vector>

#include "engine/render/Graphics.h"

class Light;
class SceneObject;
class ScreenPass;

class RenderList {
public:
    RenderList(Vec3 viewer, const Graphics::Filter& filter);

    std::vector<Renderer*> opaque;
    std::vector<Renderer*> blended;
    std::vector<Renderer*> overlays;
    std::vector<const Light*> lights;
    std::vector<const ScreenPass*> passes;

private:
    struct Place {
        int order = 0;
        float distance = 0;
        int sequence = 0;
    };
    struct Entry {
        Place place;
        Renderer* renderer;
    };

    void Visit(const SceneObject& object, const Place* group);
    void Add(Renderer& renderer, const Place* group);
    Place PlaceOf(const SceneObject& object, int order);

    Vec3 viewer_;
    Graphics::Filter filter_;
    std::vector<Entry> entries_;
    int sequence_ = 0;
};
