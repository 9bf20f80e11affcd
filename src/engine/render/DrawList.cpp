/*
 * Collects what is to be drawn as commands over one shared run of vertices and one of indices.
 * Whatever the shape, it ends in `Triangles` or `Glyphs`, which transform positions and tint
 * colours at once, so the transform, material and clip in force at the call are the ones that
 * count. `Open` and `Close` bracket the vertices and indices of each command. `Reset` begins a new
 * list, in the world when given a view and on the screen otherwise.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

constexpr std::array<std::uint16_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr std::array<std::uint16_t, 24> kFringeIndices{0, 4, 5, 0, 5, 1, 1, 5, 6, 1, 6, 2,
                                                       2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};
constexpr float kUvTolerance = 1e-3f;
// Smaller pictures are icons, whose margins are clear anyway.
constexpr float kLeastPixelsForFringe = 40;

Vec4 Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    return {color.r * alpha, color.g * alpha, color.b * alpha, alpha};
}

// The corners of a rectangle, clockwise from the bottom left.
std::array<Vec2, 4> Corners(Rect rect) {
    return {rect.Min(), Vec2(rect.x, rect.Max().y), rect.Max(), Vec2(rect.Max().x, rect.y)};
}

} // namespace

void DrawList::Reset(std::optional<View> view) {
    inWorld_ = view.has_value();
    view_ = view.value_or(View{});
    transform_ = Mat4(1);
    material_ = nullptr;
    clips_.clear();
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    covers_.clear();
}

void DrawList::PushClip(Rect screenRect) {
    if (!clips_.empty()) {
        const Vec2 min = glm::max(screenRect.Min(), clips_.back().Min());
        // Clips that do not meet give an empty rectangle, not a negative one: 0 to 10 and 12 to 20
        // give 12 to 12.
        screenRect = Rect::FromCorners(min, glm::max(min, glm::min(screenRect.Max(), clips_.back().Max())));
    }
    clips_.push_back(screenRect);
}

void DrawList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void DrawList::Triangles(const Texture* texture, std::span<const DrawVertex> vertices,
                         std::span<const std::uint16_t> indices) {
    if (indices.empty()) return;
    Command& command = Open(texture, false);
    const Color emission = material_ ? material_->emission : Colors::kBlack;
    const Vec4 accent(emission.r, emission.g, emission.b, material_ ? material_->sheen : 0);
    const float lightShare = LightShare();
    const glm::mat3 turn(transform_);
    command.sheen = accent.a > 0;
    for (const DrawVertex& vertex : vertices) {
        const float opacity = Clamp01(vertex.color.a * (material_ ? material_->color.a : 1));
        vertices_.push_back({transform_ * Vec4(vertex.position, 1), vertex.uv, Tinted(vertex.color), accent * opacity,
                             Vec4(turn * vertex.normal, lightShare)});
        const Vec2 fromMiddle = glm::abs(vertex.uv - 0.5f);
        // Coordinates beyond 0 to 1 mark the command as tiled; the tolerance keeps a rounding
        // error, such as 1.0005, from doing so.
        command.tiled |= std::max(fromMiddle.x, fromMiddle.y) > 0.5f + kUvTolerance;
    }
    for (const std::uint16_t index : indices) indices_.push_back(command.firstVertex + index);
    Close(command);
}

void DrawList::Quad(const Texture* texture, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                    const DrawVertex& d) {
    Triangles(texture, std::array{a, b, c, d}, kQuadIndices);
}

void DrawList::Quad(const Texture* texture, Rect rect, Rect uv, Color color) {
    if (color.a <= 0) return;
    const Vec2 worldSize = glm::abs(rect.Size()) * Vec2(glm::length(transform_[0]), glm::length(transform_[1]));
    const float pixel = view_.pixelAngle * glm::distance(view_.position, Vec3(transform_[3]));
    // The margin is one pixel wide, put into the rectangle's own units on each axis: 2 units that
    // measure 4 in the world, with a pixel of 0.01, get 0.005. The test also keeps a size of zero
    // from the division.
    if (inWorld_ && std::min(worldSize.x, worldSize.y) > pixel * kLeastPixelsForFringe)
        Fringe(texture, rect, uv, color, rect.Size() * pixel / worldSize);
    if (LightShare() > 0 && std::max(worldSize.x, worldSize.y) > Mesh::kLongestLitEdge * 2) {
        const Shared<Mesh> grid = Mesh::Quad(worldSize);
        // Only the grid's uv is used, as a fraction across the rectangle. Positions are written in
        // the rectangle's own units, since `Triangles` has yet to apply the transform.
        for (DrawVertex& vertex : grid->vertices)
            vertex = {Vec3(rect.Min() + rect.Size() * vertex.uv, 0), uv.Min() + uv.Size() * vertex.uv, color};
        Triangles(texture, grid->vertices, grid->indices);
        return;
    }
    const auto places = Corners(rect), uvs = Corners(uv);
    const auto corner = [&](int i) { return DrawVertex{Vec3(places[i], 0), uvs[i], color}; };
    Quad(texture, corner(0), corner(1), corner(2), corner(3));
}

void DrawList::Picture(const Sprite& sprite, Rect rect, Color color) {
    const float fill = material_ ? Clamp01(material_->fill) : 1;
    Rect uv = sprite.Uv();
    // Crops from the top instead of squeezing: with a fill of 0.25, a height of 8 becomes 2 and
    // shows the lowest quarter of the picture.
    rect.height *= fill;
    uv.height *= fill;
    NoteCover(sprite.texture.get(), rect, uv, color);
    Quad(sprite.texture.get(), rect, uv, color);
}

// Draws four by four cells, of which the outer ones keep the border's width while the inner ones
// stretch. The line through the middle is there so that the picture can be mirrored about it.
void DrawList::SlicedPicture(const Sprite& sprite, Rect rect, Color color, float unitsPerPixel) {
    if (sprite.border <= 0) return Picture(sprite, rect, color);
    if (color.a <= 0) return;
    constexpr int kLines = 5;
    const auto lines = [](Rect area, Vec2 inset) {
        return std::array{area.Min(), area.Min() + inset, area.Center(), area.Max() - inset, area.Max()};
    };
    const float border = std::min({sprite.border * unitsPerPixel, std::abs(rect.width) / 2, std::abs(rect.height) / 2});
    if (border <= 0) return;
    const auto places = lines(rect, glm::sign(rect.Size()) * border);
    const Rect uv = sprite.Uv();
    auto uvs = lines(uv, uv.Size() * sprite.border / sprite.PixelSize());
    // A middle squeezed hard would be drawn from a blurred, smaller copy. Show one end and its mirror image instead.
    constexpr float kHardSqueeze = 2;
    // How many texels the middle would show at the border's scale. A border of 10 texels drawn 5
    // units wide in a rectangle of 50 leaves 40 units, so 80 texels. A sprite 300 wide has 280
    // there, more than twice as many, so the coordinates run from texel 10 to 50 and back to 10.
    const Vec2 wanted = (glm::abs(rect.Size()) - 2 * border) * sprite.border / border;
    for (int axis = 0; axis < 2; ++axis) {
        if (sprite.PixelSize()[axis] - 2 * sprite.border <= wanted[axis] * kHardSqueeze) continue;
        uvs[2][axis] = uvs[1][axis] + uv.Size()[axis] * wanted[axis] / 2 / sprite.PixelSize()[axis];
        uvs[3][axis] = uvs[1][axis];
        uvs[4][axis] = uvs[0][axis];
    }

    // Only the part within the borders is noted. After mirroring, `uvs[1]` and `uvs[3]` are equal
    // and `uvs[2]` is the far end, so the bounds take in all three.
    NoteCover(sprite.texture.get(), Rect::FromCorners(glm::min(places[1], places[3]), glm::max(places[1], places[3])),
              Rect::FromCorners(glm::min(uvs[1], glm::min(uvs[2], uvs[3])), glm::max(uvs[1], glm::max(uvs[2], uvs[3]))),
              color);
    Mesh grid;
    grid.AddGrid({kLines - 1, kLines - 1}, [&](Vec2Int at) {
        return DrawVertex{Vec3(places[at.x].x, places[at.y].y, 0), Vec2(uvs[at.x].x, uvs[at.y].y), color};
    });
    Triangles(sprite.texture.get(), grid.vertices, grid.indices);
}

void DrawList::Glyphs(const Texture& distanceField, std::span<const GlyphQuad> glyphs, const GlyphStyle& style) {
    if (glyphs.empty()) return;
    Command& command = Open(&distanceField, true);
    // Glyph vertices carry the outline where others carry emission and sheen, and these values in
    // place of the normal; the light share comes last in both.
    const Vec4 shape(style.spread, style.weight, style.outlineWidth, LightShare());
    for (const GlyphQuad& glyph : glyphs) {
        const Vec4 color = Tinted(glyph.color);
        const Vec4 outline = Premultiplied(style.outlineColor) * color.a;
        auto places = Corners(glyph.rect);
        places[1].x += glyph.slant;
        places[2].x += glyph.slant;
        const auto uvs = Corners(glyph.uv);
        // Indices go in first, while the vertex count is still the place of this glyph's first
        // corner.
        for (const std::uint16_t index : kQuadIndices) indices_.push_back(vertices_.size() + index);
        for (std::size_t i = 0; i < places.size(); ++i)
            vertices_.push_back({transform_ * Vec4(places[i], 0, 1), uvs[i], color, outline, shape});
    }
    Close(command);
}

Mat4 DrawList::FacingViewer(Vec3 position, Vec3 scale) const {
    Mat4 transform = glm::mat4_cast(view_.rotation);
    for (int axis = 0; axis < 3; ++axis) transform[axis] *= scale[axis];
    transform[3] = Vec4(position, 1);
    return transform;
}

bool DrawList::IsSeenFromBehind() const {
    // The front looks along the negative z axis, so a viewer on the positive side sees the back;
    // edge on counts as the front.
    return inWorld_ && glm::dot(view_.position - Vec3(transform_[3]), Vec3(transform_[2])) > 0;
}

// A margin that fades out over a pixel, so that slanting edges are smooth without multisampling.
void DrawList::Fringe(const Texture* texture, Rect rect, Rect uv, Color color, Vec2 width) {
    const auto inner = Corners(rect), outer = Corners(Rect::FromCorners(rect.Min() - width, rect.Max() + width));
    const auto uvs = Corners(uv);
    std::array<DrawVertex, 8> vertices;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        vertices[i] = {Vec3(inner[i], 0), uvs[i], color};
        // The outer corners repeat the inner uv, so the margin fades out the edge's own texels and
        // does not read beyond the picture's part of the texture.
        vertices[i + inner.size()] = {Vec3(outer[i], 0), uvs[i], color.WithAlpha(0)};
    }
    Triangles(texture, vertices, kFringeIndices);
}

void DrawList::NoteCover(const Texture* texture, Rect rect, Rect uv, Color color) {
    constexpr float kOpaque = 0.999f;
    const bool upright = transform_[0].y == 0 && transform_[1].x == 0 && transform_[0].x > 0 && transform_[1].y > 0;
    // A turned or mirrored transform, a custom shader or a translucent tint rules a cover out. So
    // does an additive material, as `Tinted` gives it an alpha of 0.
    if (inWorld_ || !upright || (material_ && !material_->shader.empty()) || Tinted(color).a < kOpaque) return;
    const Vec2 low = Vec2(transform_ * Vec4(glm::min(rect.Min(), rect.Max()), 0, 1));
    const Vec2 high = Vec2(transform_ * Vec4(glm::max(rect.Min(), rect.Max()), 0, 1));
    // The count is the index that the picture's own command is about to get, so a cover must be
    // noted before its picture is drawn.
    covers_.push_back({Rect::FromCorners(low, high), texture, uv,
                       clips_.empty() ? std::nullopt : std::optional(clips_.back()), commands_.size()});
}

// The reference points into `commands_`, so it holds only until the next `Open`.
DrawList::Command& DrawList::Open(const Texture* texture, bool glyphs) {
    Command& command = commands_.emplace_back();
    command.texture = texture;
    command.glyphs = glyphs;
    if (!glyphs && material_ && !material_->shader.empty()) command.custom = material_;
    if (!clips_.empty()) command.clip = clips_.back();
    command.firstVertex = vertices_.size();
    command.firstIndex = indices_.size();
    return command;
}

void DrawList::Close(Command& command) {
    command.vertexCount = vertices_.size() - command.firstVertex;
    command.indexCount = indices_.size() - command.firstIndex;
}

Vec4 DrawList::Tinted(Color color) const {
    if (!material_) return Premultiplied(color);
    Vec4 tinted = Premultiplied(color * material_->color);
    // With premultiplied blending, a colour that covers nothing is simply added.
    if (material_->additive) tinted.a = 0;
    return tinted;
}

float DrawList::LightShare() const { return inWorld_ && material_ ? material_->lighting : 0; }
