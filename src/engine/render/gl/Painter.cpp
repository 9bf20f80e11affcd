#include "engine/render/gl/Painter.h"

#include <epoxy/gl.h>

#include "engine/assets/AssetIndex.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"

namespace {

// Shaders count time in floats, which grow coarse after some hours.
constexpr double kTimeWrap = 3600;
constexpr Rect kWholeScreen{-1, -1, 2, 2};

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void Enable(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void SetMode(Painter::Mode mode) {
    using enum Painter::Mode;
    Enable(GL_DEPTH_TEST, mode == Solid || mode == Backdrop || mode == Blended || mode == Occluder);
    glDepthFunc(mode == Occluder ? GL_ALWAYS : GL_LEQUAL);
    const GLboolean color = mode == Occluder ? GL_FALSE : GL_TRUE;
    glColorMask(color, color, color, color);
    Enable(GL_BLEND, mode == Blended || mode == Overlay);
    Enable(GL_CULL_FACE, mode == Solid);
    // Tilted solids are pushed back by their slope too; see PushedBack for the rest.
    Enable(GL_POLYGON_OFFSET_FILL, mode == Solid);
    glDepthMask(mode == Solid || mode == Occluder);
}

// Pushing solids back a little lets a picture lie exactly on one, as a card's face lies on its slab. The push is a
// depth distance of its own, the size of eight steps of a 24-bit buffer: a polygon offset counts in steps of whatever
// buffer the target has, and those are all but nothing at 32 bits, where the seam between a face's two triangles would
// then cut it in half.
constexpr float kSolidPush = 0x1p-20f;

Mat4 PushedBack(Mat4 projection) {
    for (int column = 0; column < 4; ++column) projection[column][2] += kSolidPush * projection[column][3];
    return projection;
}

bool Touch(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// In clip space; none when all of it is off the screen.
std::optional<Rect> ScreenArea(std::span<const DrawList::Vertex> vertices, const Mat4& projection) {
    Vec2 low(std::numeric_limits<float>::max()), high = -low;
    for (const DrawList::Vertex& vertex : vertices) {
        const Vec4 projected = projection * Vec4(vertex.position, 1);
        if (projected.w <= 0) return kWholeScreen;
        const Vec2 point = Vec2(projected) / projected.w;
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    if (low.x > 1 || low.y > 1 || high.x < -1 || high.y < -1) return std::nullopt;
    return Rect::FromCorners(low, high);
}

} // namespace

Painter::Painter(int depthBits, Graphics::SideContext side)
    : textures_(depthBits, std::move(side)), white_(Texture::FromImage(Image(1, 1, Pixel::From(Colors::kWhite)))) {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);

    using Vertex = DrawList::Vertex;
    GLuint location = 0;
    const auto attribute = [&location](int floats, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offset));
    };
    attribute(3, offsetof(Vertex, position));
    attribute(2, offsetof(Vertex, uv));
    attribute(4, offsetof(Vertex, color));
    attribute(4, offsetof(Vertex, accent));
    attribute(4, offsetof(Vertex, shape));

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glPolygonOffset(0.5f, 0);
}

Painter::~Painter() {
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void Painter::Target(const Texture* target) {
    targetSize_ = target ? target->Size() : Screen::Size();
    glBindFramebuffer(GL_FRAMEBUFFER, target ? textures_.Framebuffer(*target) : 0);
    glViewport(0, 0, targetSize_.x, targetSize_.y);
}

void Painter::Clear(Color color) {
    Enable(GL_SCISSOR_TEST, limit_.has_value());
    if (limit_) glScissor(limit_->x, limit_->y, limit_->width, limit_->height);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void Painter::Paint(DrawList& list, const Batcher& merged, Mode mode, const Mat4& projection,
                    const Lighting& lighting) {
    struct Call {
        const BatchKey* key;
        std::size_t firstIndex, indexCount = 0;
        bool sheen = false;
    };
    std::vector<Call> calls;
    std::vector<std::uint32_t> indices;
    indices.reserve(list.Indices().size());
    // The limit in clip space, with a pixel to spare.
    std::optional<Rect> reach;
    if (limit_) {
        const Vec2 scale = 2.f / Vec2(targetSize_);
        reach = Rect::FromCorners(Vec2(limit_->x - 1, limit_->y - 1) * scale - 1.f,
                                  Vec2(limit_->x + limit_->width + 1, limit_->y + limit_->height + 1) * scale - 1.f);
    }
    for (const Batcher::Batch& batch : merged.Batches()) {
        Call call{&batch.key, indices.size()};
        for (std::size_t i = 0; i < batch.commands.size(); ++i) {
            if (reach && !Touch(batch.bounds[i], *reach)) continue;
            const DrawList::Command& command = list.Commands()[batch.commands[i]];
            const auto own = list.Indices().subspan(command.firstIndex, command.indexCount);
            indices.insert(indices.end(), own.begin(), own.end());
            call.indexCount += own.size();
            call.sheen |= command.sheen;
        }
        if (call.indexCount > 0) calls.push_back(call);
    }
    if (calls.empty()) return;

    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(list.Vertices())), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))), indices.data(),
                 GL_STREAM_DRAW);
    SetMode(mode);
    const Mat4 placing = mode == Mode::Solid ? PushedBack(projection) : projection;
    for (const Call& call : calls) {
        const ShaderProgram& program = ProgramFor(*call.key, call.sheen);
        if (!Bind(*call.key, program)) continue;
        program.Set("uProjection", placing);
        program.Set("uAmbient", lighting.ambient);
        program.Set("uLightPlace", lighting.places.data(), ShaderProgram::kMaxLights);
        program.Set("uLightColor", lighting.colors.data(), ShaderProgram::kMaxLights);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(call.firstIndex * sizeof(std::uint32_t)));
        ++drawCalls_;
    }
    glDisable(GL_SCISSOR_TEST);
}

void Painter::Copy(const Texture* from, const Texture* to) {
    const Vec2Int size = to ? to->Size() : Screen::Size();
    // Making a framebuffer binds it, so both are made before either is bound.
    const unsigned source = from ? textures_.Framebuffer(*from) : 0, destination = to ? textures_.Framebuffer(*to) : 0;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    Target(to);
}

const ShaderProgram* Painter::CustomProgram(const std::string& assetName,
                                            std::span<const Material::Uniform> constants) {
    const Custom& custom = Compile(assetName, constants);
    if (custom.problem) {
        const auto path = AssetIndex::FindFile(assetName, AssetKind::Text);
        Application::Fail(path ? fmt::format("{}: {}", *path, *custom.problem)
                               : fmt::format("There is no shader \"{}\" in {}", assetName, AssetIndex::Root()));
    }
    return custom.program.get();
}

std::optional<std::string> Painter::ShaderProblem(const std::string& assetName) { return Compile(assetName).problem; }

void Painter::CheckShader(const std::string& assetName) {
    if (custom_.contains(assetName)) return;
    // Whatever is wrong is said as making the program would say it.
    try {
        const auto source = AssetIndex::ReadText(assetName);
        if (source && !ShaderProgram::Check(*source)) return;
    } catch (const std::runtime_error&) {
        // An unreadable one is said as a missing one is.
        CustomProgram(assetName);
        return;
    }
    CustomProgram(assetName);
}

const Painter::Custom& Painter::Compile(const std::string& assetName, std::span<const Material::Uniform> constants) {
    // Each set costs a compilation and a program; a material whose "constants" keep changing gets the plain one.
    constexpr std::size_t kMostVariants = 8;
    std::map<std::string, Custom>& variants = custom_[assetName];
    std::string key;
    for (const auto& [name, value] : constants)
        key += fmt::format("{}={},{},{},{};", name, value.x, value.y, value.z, value.w);
    if (!variants.contains(key) && variants.size() > kMostVariants) {
        // Each frame past the cap would fall back as quietly; the slower program is worth one line, once.
        if (overCap_.insert(assetName).second)
            Log::Warning("{} has had more than {} sets of constants; further sets read them as uniforms", assetName,
                         kMostVariants);
        key.clear();
    }
    const auto [entry, isNew] = variants.try_emplace(key);
    Custom& custom = entry->second;
    if (!isNew) return custom;
    // A set that does not compile is the asset's fault as much as the plain one would be.
    if (!key.empty()) {
        if (const Custom& plain = Compile(assetName); plain.problem) return plain;
    }
    try {
        const auto source = AssetIndex::ReadText(assetName);
        if (!source) throw AssetError("there is no such shader");
        custom.program = std::make_unique<ShaderProgram>(
            ShaderProgram::Surface::Custom, *source, key.empty() ? std::span<const Material::Uniform>() : constants);
    } catch (const std::runtime_error& error) {
        // The compiler's complaint runs over many lines; the first names the line of the file that is wrong.
        const std::string_view what = error.what();
        custom.problem = what.substr(0, what.find('\n'));
    }
    return custom;
}

Batcher Painter::Merge(DrawList& list, Mode mode, const Mat4& projection, std::span<const Occluder> hidden) {
    Batcher batcher;
    const Vec2 pixels = Vec2(Screen::Size()) / 2.f;
    for (int index = 0; index < std::ssize(list.Commands()); ++index) {
        const DrawList::Command& command = list.Commands()[index];
        const auto vertices = list.Vertices().subspan(command.firstVertex, command.vertexCount);
        const auto area = ScreenArea(vertices, projection);
        if (!area) continue;
        const Rect onScreen = Rect::FromCorners((area->Min() + 1.f) * pixels, (area->Max() + 1.f) * pixels);
        const auto hides = [&](const Occluder& cover) {
            return (mode != Mode::Overlay || cover.command > static_cast<std::size_t>(index)) &&
                   glm::all(glm::greaterThanEqual(onScreen.Min(), cover.rect.Min())) &&
                   glm::all(glm::lessThanEqual(onScreen.Max(), cover.rect.Max()));
        };
        if (std::ranges::any_of(hidden, hides)) continue;

        BatchKey key{.custom = command.custom, .clip = command.clip, .glyphs = command.glyphs};
        if (const Texture* texture = command.texture || !command.custom ? command.texture : white_.get()) {
            const auto placement = textures_.Place(*texture, command.tiled || command.custom);
            key.texture = placement.handle;
            key.textureSize = placement.size;
            key.tiled = command.tiled;
            for (DrawList::Vertex& vertex : vertices) vertex.uv = placement.uv.Min() + vertex.uv * placement.uv.Size();
        }
        // The depth test keeps solids right in any order.
        batcher.Add(index, key, *area, mode == Mode::Solid);
    }
    return batcher;
}

std::vector<Painter::Occluder> Painter::Occluders(const DrawList& overlays) const {
    // Pixels along a cover's edge are partly the cover's, partly what lies beneath; a few are left to that.
    constexpr float kEdge = 2;
    constexpr float kSmallest = 48;
    std::vector<Occluder> found;
    for (const DrawList::Cover& cover : overlays.Covers()) {
        if (!textures_.IsOpaque(cover.texture, cover.uv)) continue;
        Vec2 low = cover.rect.Min() + kEdge, high = cover.rect.Max() - kEdge;
        if (cover.clip) {
            low = glm::max(low, cover.clip->Min());
            high = glm::min(high, cover.clip->Max());
        }
        if (glm::all(glm::greaterThanEqual(high - low, Vec2(kSmallest))))
            found.push_back({Rect::FromCorners(low, high), cover.command});
    }
    return found;
}

void Painter::Occlude(std::span<const Occluder> parts) {
    // Masking costs a draw call, which pays only when it spares the world a good share of the screen.
    constexpr float kLeastShare = 0.1f;
    float covered = 0;
    for (const Occluder& part : parts) covered += part.rect.width * part.rect.height;
    if (covered < kLeastShare * static_cast<float>(Screen::Width() * Screen::Height())) return;
    occluders_.Reset(std::nullopt);
    const Vec2 scale = 2.f / Vec2(Screen::Size());
    for (const auto& [rect, command] : parts) {
        const Rect clip = Rect::FromCorners(rect.Min() * scale - 1.f, rect.Max() * scale - 1.f);
        occluders_.Quad(nullptr, clip, {0, 0, 1, 1}, Colors::kWhite);
    }
    // On the near plane, nearer than anything in the world.
    for (DrawList::Vertex& vertex : occluders_.Vertices()) vertex.position.z = -1;
    Paint(occluders_, Mode::Occluder, Mat4(1), {});
}

const ShaderProgram& Painter::ProgramFor(const BatchKey& key, bool sheen) {
    if (const ShaderProgram* custom = key.custom ? CustomProgram(key.custom->shader, key.custom->Constants()) : nullptr)
        return *custom;
    if (key.glyphs) return glyphs_;
    if (key.texture == 0) return plain_;
    return sheen ? sheen_ : textured_;
}

bool Painter::Bind(const BatchKey& key, const ShaderProgram& program) const {
    std::optional<PixelRect> scissor = limit_;
    if (key.clip) {
        const Vec2 scale = Vec2(targetSize_) / Vec2(Screen::Size());
        const Vec2Int low = glm::round(key.clip->Min() * scale), high = glm::round(key.clip->Max() * scale);
        const PixelRect clip{low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0)};
        scissor = limit_ ? limit_->Intersection(clip) : clip;
        if (limit_ && scissor->IsEmpty()) return false;
    }

    program.Use();
    if (key.custom) {
        program.ZeroUniforms();
        for (const Material::Uniform& uniform : key.custom->Uniforms()) program.Set(uniform.name, uniform.value);
        // The program that reads them as uniforms has them by those names; one compiled with them has none.
        for (const Material::Uniform& constant : key.custom->Constants()) program.Set(constant.name, constant.value);
    }
    program.Set("_Time", Vec4(static_cast<float>(std::fmod(Time::RealNow(), kTimeWrap))));
    program.Set("_ScreenSize", Vec4(targetSize_, 0, 0));
    program.Set("_TextureSize", Vec4(key.textureSize, 0, 0));

    if (key.texture != 0) {
        glBindTexture(GL_TEXTURE_2D, key.texture);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, key.tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    Enable(GL_SCISSOR_TEST, scissor.has_value());
    if (scissor) glScissor(scissor->x, scissor->y, scissor->width, scissor->height);
    return true;
}
