#pragma once
// Puts a frame together: the world, the overlays and the screen passes between them. It owns the painter, the
// scratch targets that the passes need, and a copy of the part of the last frames that stayed the same.
//
// A software renderer pays for every pixel of every layer, so a screen that holds still (a browsed grid, a panel over
// the map) would cost as much as one in motion. Painting order is the world, then the overlays' batches; when the
// frames begin alike for a while, the picture up to the end of that common beginning is kept, and later frames that
// begin the same way start from the copy and paint only what follows.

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
    // Tells that a target that frames may draw from has been drawn into.
    void Written() { ++targetWrites_; }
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
        // Where opaque overlays hide the world, in screen pixels.
        std::vector<Painter::Occluder> occluders;
    };

    // Has `draw` paint into the target, by way of the passes of that stage when there are any.
    void ThroughPasses(const RenderList& scene, ScreenPass::Stage stage, const Texture* target, const Stage& draw);
    // `worldSize` is the size of the target that the world will be painted into. Unless the world is to be seen
    // `whole`, as a screen pass sees it, what the overlays hide of it is left out.
    Merged Merge(const RenderList& scene, const Camera* camera, Vec2 worldSize, bool whole = true);
    void MergeSky(const Skybox& sky, const Camera& camera, Vec2 worldSize, Merged& merged);
    void DrawWorld(const Merged& merged, const Texture* target);
    void DrawOverlays(const Merged& merged);
    void Collect(DrawList& list, const std::vector<Renderer*>& renderers, std::optional<DrawList::View> view);
    // A screen-sized target that nothing else holds.
    Shared<Texture> Scratch();
    // Without screen passes: starts from the kept picture where it still holds, and keeps a longer one.
    void DrawKept(const Merged& merged, const Texture* target);
    // For the world and for each of the overlays' leading batches, a signature of the picture painted up to there;
    // it ends where a batch would look different at another moment.
    std::vector<std::size_t> Signatures(const Merged& merged, const Texture* target);

    // The picture after the world and `batches` overlay batches, while `signature` is set; `world` is the signature of
    // its world alone.
    struct Kept {
        Shared<Texture> picture;
        std::optional<std::size_t> signature;
        std::size_t world = 0;
        std::size_t batches = 0;
    };

    Painter painter_;
    DrawList list_;
    DrawList solids_, sky_, blended_, overlays_;
    std::vector<Shared<Texture>> scratch_;
    Kept kept_;
    std::vector<std::size_t> lastSignatures_;
    // Counts the captures and blits into targets, which frames may draw from.
    std::uint64_t targetWrites_ = 0;
    int drawCalls_ = 0;
};
