#pragma once
// Collects one frame's triangles from the renderers, in painting order. It owns the geometry and only borrows the
// textures and custom-shader materials, which must last until the frame is drawn.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

class Material;
class Texture;
struct Sprite;

struct DrawVertex {
    Vec3 position{0};
    Vec2 uv{0}; // (0, 0) is the texture's bottom left; beyond 0..1 it repeats
    Color color;
    Vec3 normal{0}; // zero for a surface lit alike from every side
};

struct GlyphQuad {
    Rect rect;
    Rect uv;
    Color color;
    float slant = 0; // how far the top edge is shifted to the right
};

// Lengths are in texels of the distance field.
struct GlyphStyle {
    float spread = 8; // from the outline to where the field reaches 0
    float weight = 0; // thickens the strokes
    float outlineWidth = 0;
    Color outlineColor = Colors::kBlack;
};

class DrawList {
public:
    // What a renderer needs to face the viewer.
    struct View {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        float pixelAngle = 0; // the width of a pixel at a distance of 1
    };
    // A vertex as the graphics card reads it; colours are premultiplied.
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
        Vec4 accent; // emission and sheen, or a glyph's outline colour
        Vec4 shape;  // the normal or a glyph's edges, then the share of lighting
    };
    // A run of triangles that are drawn alike.
    struct Command {
        const Texture* texture = nullptr;
        const Material* custom = nullptr;
        std::optional<Rect> clip;
        bool glyphs = false;
        bool tiled = false;
        bool sheen = false;
        std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };

    // Places what follows: into the world, or for an overlay into screen pixels from the bottom left (z is ignored).
    // A renderer starts with its object's world matrix, an overlay with the identity.
    void SetTransform(const Mat4& transform) { transform_ = transform; }
    const Mat4& Transform() const { return transform_; }
    // Applies to what follows; null is plain and unlit. A renderer starts with its own. Overlays are never lit.
    void SetMaterial(const Material* material) { material_ = material; }
    // Overlays only. The rectangle is in screen pixels, and nested clips intersect.
    void PushClip(Rect screenRect);
    void PopClip();

    // A null texture is plain white. Flat shapes lie in the XY plane and are read from the -z side.
    void Triangles(const Texture* texture, std::span<const DrawVertex> vertices,
                   std::span<const std::uint16_t> indices);
    // The corners go round the quad.
    void Quad(const Texture* texture, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
              const DrawVertex& d);
    void Quad(const Texture* texture, Rect rect, Rect uv, Color color);
    void Picture(const Sprite& sprite, Rect rect, Color color);
    // Nine-sliced; one pixel of the border is `unitsPerPixel` wide, or less where the rectangle is too small.
    void SlicedPicture(const Sprite& sprite, Rect rect, Color color, float unitsPerPixel);
    void Glyphs(const Texture& distanceField, std::span<const GlyphQuad> glyphs, const GlyphStyle& style);

    const View& GetView() const { return view_; }
    // The transform of a billboard.
    Mat4 FacingViewer(Vec3 position, Vec3 scale) const;
    // True when the viewer is on the +z side of the current transform's XY plane.
    bool IsSeenFromBehind() const;

    // An overlay's picture that may hide all that lies beneath it: `uv` of the texture (none is plain) fills `rect`, in
    // screen pixels, at full opacity. The painter asks whether that part of the texture is opaque.
    struct Cover {
        Rect rect;
        const Texture* texture = nullptr;
        Rect uv;
        std::optional<Rect> clip;
        // The command that paints it.
        std::size_t command = 0;
    };
    std::span<const Cover> Covers() const { return covers_; }

    // For the frame's renderer. No view makes it a list of overlays.
    void Reset(std::optional<View> view);
    std::span<Vertex> Vertices() { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    std::span<const Command> Commands() const { return commands_; }

private:
    void Fringe(const Texture* texture, Rect rect, Rect uv, Color color, Vec2 width);
    void NoteCover(const Texture* texture, Rect rect, Rect uv, Color color);
    Command& Open(const Texture* texture, bool glyphs);
    void Close(Command& command);
    Vec4 Tinted(Color color) const;
    float LightShare() const;

    Mat4 transform_{1};
    const Material* material_ = nullptr;
    View view_;
    bool inWorld_ = false;
    std::vector<Rect> clips_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Command> commands_;
    std::vector<Cover> covers_;
};
