#pragma once
// Finds the parts of the screen whose picture may differ from the last frame's, so that a frame can repaint only
// those over a copy of the last picture. It keeps a short record of what the last frame painted: for every command,
// in painting order, a digest of its data and where it lay.
//
// A pixel outside the parts it names is painted by the same commands, with the same data, in the same order as last
// time, and so comes out the same. A command whose look cannot be known from its data (a custom shader, a sheen)
// counts as changed wherever it lies, and a change that reaches everything (the projection, the size, a texture
// written, the parts that overlays hide) makes the whole screen. A change of light is followed to the triangles that
// it reaches, since light is worked out per vertex: the wavering of a flame repaints only what lies near it.

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/gl/Painter.h"

class FrameDamage {
public:
    // One list of a frame as it will be painted.
    struct Layer {
        DrawList* list = nullptr;
        const Batcher* merged = nullptr;
        // Whether the frame's light falls on it.
        bool lit = false;
        // Whether its batches are painted in any order, as solids under a depth test are.
        bool anyOrder = false;
        // From the list's positions to clip space.
        Mat4 projection{1};
        // When the frame is judged: by command, whether it was drawn by what shapes standing motion only.
        const std::vector<bool>* standing = nullptr;
    };
    struct Frame {
        Vec2Int size{1};
        // Changes whenever a texture that the frame may draw from is written.
        std::uint64_t writes = 0;
        // The world's projection; none without a world.
        std::optional<Mat4> world;
        // Where overlays hide the world.
        std::vector<Rect> hidden;
        Painter::Lighting lighting;
        std::vector<Layer> layers;
        // When the frame is judged: by light, whether only standing motion moves it.
        std::optional<std::array<bool, ShaderProgram::kMaxLights>> standingLights;
    };

    // The parts to repaint, in pixels of the frame, few and possibly overlapping; none when the whole picture must
    // be painted, or would cost less painted whole, unless `howeverMuch` has the parts found anyway, for a check
    // to put to the test. It then remembers this frame as the last.
    std::optional<std::vector<PixelRect>> Find(const Frame& frame, bool howeverMuch = false);
    // The next frame is painted whole.
    void Forget() {
        last_.reset();
        unheard_.clear();
    }
    // A change other than by standing motion, as a frame that the pacing let rest must not have.
    struct UnheardChange {
        PixelRect area;
        // The command that changed, of this frame's list or of the last's, when it was one; else what changed.
        std::optional<int> command;
        std::size_t layer = 0;
        bool ofLast = false;
        const char* cause = nullptr;
    };
    // Of the last frame found, when it was judged.
    const std::vector<UnheardChange>& Unheard() const { return unheard_; }

    // What one command painted: a digest of its data, and where on the screen it may have touched.
    struct Painted {
        std::size_t look = 0;
        // Looks different from one moment to the next, whatever its data.
        bool moving = false;
        // Drawn by what shapes standing motion only.
        bool standing = false;
        PixelRect area;
        int command = 0;
    };

private:
    struct Record {
        Vec2Int size{1};
        // Digests of what, once changed, changes the whole picture: the textures written, the world's projection,
        // where overlays hide the world, the order of the kinds painted in any order.
        std::array<std::size_t, 4> setting{};
        Painter::Lighting lighting;
        std::vector<std::vector<Painted>> layers;
    };

    std::vector<Painted> Read(const Layer& layer, Vec2Int size);

    std::optional<Record> last_;
    std::vector<std::uint32_t> scratch_;
    std::vector<UnheardChange> unheard_;
};
