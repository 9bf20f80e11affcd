#pragma once
// Puts a frame together: the world, the overlays and the screen passes between them. It owns the painter and the
// scratch targets that the passes need.

#include "engine/render/RenderList.h"
#include "engine/render/ScreenPass.h"
#include "engine/render/gl/Painter.h"

class Camera;
struct Skybox;

class FrameComposer {
public:
    FrameComposer(int depthBits, Graphics::SideContext side) : painter_(depthBits, std::move(side)) {}

    // A null target is the window.
    void DrawFrame(const Texture* target);
    void Capture(const Texture& target, const Graphics::Filter& filter, const Camera* camera);
    void Blit(const Texture& source, const Texture* target, const Material* material, Painter::Mode mode);

    Painter& GetPainter() { return painter_; }
    int DrawCalls() const { return drawCalls_; }

private:
    using Stage = std::function<void(const Texture* target)>;

    // A frame's lists, merged before any of them is painted, so that every texture they draw from is written before
    // the frame's first draw call.
    struct Merged {
        bool hasWorld = false;
        Mat4 projection{1};
        Painter::Lighting lighting;
        Batcher solids, sky, blended, overlays;
    };

    // Has `draw` paint into the target, by way of the passes of that stage when there are any.
    void ThroughPasses(const RenderList& scene, ScreenPass::Stage stage, const Texture* target, const Stage& draw);
    // `worldSize` is the size of the target that the world will be painted into.
    Merged Merge(const RenderList& scene, const Camera* camera, Vec2 worldSize);
    void MergeSky(const Skybox& sky, const Camera& camera, Vec2 worldSize, Merged& merged);
    void DrawWorld(const Merged& merged, const Texture* target);
    void DrawOverlays(const Merged& merged);
    void Collect(DrawList& list, const std::vector<Renderer*>& renderers, std::optional<DrawList::View> view);
    // A screen-sized target that nothing else holds.
    Shared<Texture> Scratch();

    Painter painter_;
    DrawList list_;
    DrawList solids_, sky_, blended_, overlays_;
    std::vector<Shared<Texture>> scratch_;
    int drawCalls_ = 0;
};
