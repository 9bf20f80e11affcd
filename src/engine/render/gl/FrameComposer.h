#pragma once
// Puts a frame together: the world, the overlays and the screen passes between them. It owns the painter, the
// scratch targets that the passes need, and the picture of the last frame.
//
// A software renderer pays for every pixel of every layer, so a screen where little moves (fireflies over the menu,
// a pulse on the map, a panel held still) would cost as much as one in motion. Without screen passes a frame is
// painted into a picture of its own that outlasts it, and the next frame repaints only the parts of it that may have
// changed (`FrameDamage`), then copies the picture to its target. A frame that changes all over, after another that
// did, is painted straight into its target instead, sparing the copy.
#include "engine/render/RenderList.h"
#include "engine/render/ScreenPass.h"
#include "engine/render/gl/FrameDamage.h"
#include "engine/render/gl/Painter.h"

class Camera;
struct Skybox;

class FrameComposer {
public:
    FrameComposer(int depthBits, Graphics::SideContext side) : painter_(depthBits, std::move(side)) {}

    // A null target is the window.
    void DrawFrame(const Texture* target);
    // Draws as DrawFrame does, telling apart what standing motion changed; with `compare`, a frame painted in parts
    // is painted whole as well, beside it, and the two are compared. The last frame's picture stays as painted in
    // parts, so that the next frame goes on from it as it would have.
    Graphics::FrameCheck DrawChecked(const Texture* target, bool compare);
    void Capture(const Texture& target, const Graphics::Filter& filter, const Camera* camera);
    void Blit(const Texture& source, const Texture* target, const Material* material, Painter::Mode mode);

    Painter& GetPainter() { return painter_; }
    // The next frame is painted whole.
    void RepaintWhole() {
        damage_.Forget();
        lastWhole_ = false;
    }
    // The share of the last frame's pixels that were painted anew.
    double RepaintedShare() const { return repainted_; }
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
        // While checking: by light, whether only standing motion moves it.
        std::array<bool, ShaderProgram::kMaxLights> standingLights{};
    };

    // Has `draw` paint into the target, by way of the passes of that stage when there are any.
    void ThroughPasses(const RenderList& scene, ScreenPass::Stage stage, const Texture* target, const Stage& draw);
    // `worldSize` is the size of the target that the world will be painted into. Unless the world is to be seen
    // `whole`, as a screen pass sees it, what the overlays hide of it is left out.
    Merged Merge(const RenderList& scene, const Camera* camera, Vec2 worldSize, bool whole = true);
    void MergeSky(const Skybox& sky, const Camera& camera, Vec2 worldSize, Merged& merged);
    void DrawWorld(const Merged& merged, const Texture* target);
    void DrawOverlays(const Merged& merged);
    // While checking: by command, what drew it, and whether that shapes standing motion only.
    struct Marks {
        std::vector<bool> standing;
        std::vector<Ref<Renderer>> drawnBy, lastDrawnBy;
    };
    void Collect(DrawList& list, const std::vector<Renderer*>& renderers, std::optional<DrawList::View> view,
                 Marks& marks);
    // Says what made each change that the pacing did not hear of.
    std::vector<std::string> Culprits() const;
    // Paints the frame that was just painted in parts whole, beside it, and compares the two.
    void CompareWithWhole(const Merged& merged, Vec2Int size);
    // A screen-sized target that nothing else holds.
    Shared<Texture> Scratch();
    // Without screen passes: repaints what may have changed over the last frame's picture, and shows it.
    void DrawDamaged(const Merged& merged, const Texture* target);
    FrameDamage::Frame Damage(const Merged& merged, Vec2Int size);

    Painter painter_;
    DrawList list_;
    DrawList solids_, sky_, blended_, overlays_;
    // Of the solids, the sky, the blended and the overlays, as the damage's layers go.
    std::array<Marks, 4> marks_;
    std::vector<Shared<Texture>> scratch_;
    FrameDamage damage_;
    // The last frame's picture, while `canvasHolds_`.
    Shared<Texture> canvas_;
    bool canvasHolds_ = false;
    // The last frame changed all over.
    bool lastWhole_ = false;
    double repainted_ = 1;
    // Counts the captures and blits into targets, which frames may draw from.
    std::uint64_t targetWrites_ = 0;
    int drawCalls_ = 0;
    // While a checked frame is drawn: whether to compare it, and what came of it.
    std::optional<bool> checking_;
    Graphics::FrameCheck check_;
    Shared<Texture> wholeBeside_;
};
