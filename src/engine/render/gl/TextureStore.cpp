#include "engine/render/gl/TextureStore.h"

#include <epoxy/gl.h>

#include <chrono>

#include "engine/core/FramePacing.h"
#include "engine/render/gl/TexturePixels.h"

namespace {

// Pages are made as they are needed, the first when the first frame needs it and each later one ahead of need, on the
// side: one large one would add half a second to start-up on a software renderer, and each page costs it a good part
// of a frame to make.
constexpr int kAtlasSide = 2048;
constexpr int kAtlasPages = 6;
constexpr int kLargestInAtlas = 700;
constexpr int kAtlasLevels = 4;
// Cells are aligned to and padded by one texel of the smallest level, so that no level bleeds.
constexpr int kAtlasPadding = 1 << (kAtlasLevels - 1);
// The menu shows a few small pictures, which a quarter of a page holds; the first page starts that low, and grows to
// a whole one by way of the page made ahead when the game needs more.
constexpr int kFirstPageHeight = kAtlasSide / 4;
constexpr Vec2Int RoundedUp(Vec2Int size) { return (size + kAtlasPadding - 1) / kAtlasPadding * kAtlasPadding; }
// The tallest cell a picture takes.
constexpr int kTallestCell = RoundedUp(Vec2Int(kLargestInAtlas + 2 * kAtlasPadding)).y;
constexpr std::int64_t kIdleFrames = 3600;
// Glyphs fill a page of the font from the bottom, and the menu's few reach an eighth of it: the texture starts that
// low and doubles as they climb, since a software renderer keeps and clears every row of it.
constexpr int kFewestDistanceRows = 256;

// Leaves the new texture bound.
GLuint NewTexture(Vec2Int size, int levels, bool oneChannel = false) {
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    const GLint format = oneChannel ? GL_R8 : GL_RGBA8;
    // Told of the levels one by one, a driver may allocate the whole texture twice.
    if (epoxy_has_gl_extension("GL_ARB_texture_storage")) {
        glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    } else {
        for (int level = 0; level < levels; ++level) {
            glTexImage2D(GL_TEXTURE_2D, level, format, size.x >> level, size.y >> level, 0,
                         oneChannel ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    // Blending two levels would nearly double the cost of every pixel on a software renderer.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return handle;
}

// Writes into the bound texture.
bool CanCopyTextures() { return epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_ARB_copy_image"); }

// Copies the rows of every level that the smaller page holds into the larger, at the same place.
void CopyLevels(GLuint from, GLuint to, Vec2Int size) {
    for (int level = 0; level < kAtlasLevels; ++level) {
        glCopyImageSubData(from, GL_TEXTURE_2D, level, 0, 0, 0, to, GL_TEXTURE_2D, level, 0, 0, 0, size.x >> level,
                           size.y >> level, 1);
    }
}

void WriteLevels(const std::vector<Image>& levels, Vec2Int origin) {
    for (int level = 0; level < std::ssize(levels); ++level) {
        const Image& image = levels[level];
        glTexSubImage2D(GL_TEXTURE_2D, level, origin.x >> level, origin.y >> level, image.Width(), image.Height(),
                        GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    }
}

int LevelsFor(const Texture& texture) {
    if (texture.GetKind() == Texture::Kind::Target || texture.GetKind() == Texture::Kind::DistanceField) return 1;
    const int possible = std::bit_width(static_cast<unsigned>(std::min(texture.Width(), texture.Height())));
    // A halved picture's levels are the whole one's after the first, so that it is drawn as the whole one would be.
    return std::clamp(kAtlasLevels - texture.Halvings(), 1, possible);
}

bool SuitsAtlas(const Texture& texture) {
    return texture.GetKind() == Texture::Kind::File && std::max(texture.Width(), texture.Height()) <= kLargestInAtlas;
}

GLenum DepthFormat(int bits) {
    if (bits <= 16) return GL_DEPTH_COMPONENT16;
    return bits <= 24 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT32;
}

Vec2Int CellSize(const Texture& texture) { return RoundedUp(texture.Size() + 2 * kAtlasPadding); }

} // namespace

TextureStore::TextureStore(int depthBits, Graphics::SideContext side)
    : packer_(kAtlasSide, kAtlasPages, CanCopyTextures() ? kFirstPageHeight : kAtlasSide),
      depthFormat_(DepthFormat(depthBits)),
      blank_(Texture::FromImage(Image(1, 1))),
      pageMaker_(std::move(side), [] { return NewTexture(Vec2Int(kAtlasSide), kAtlasLevels); }) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

TextureStore::~TextureStore() {
    for (auto& [texture, entry] : entries_) Release(entry);
    glDeleteTextures(static_cast<GLsizei>(pages_.size()), pages_.data());
    glDeleteTextures(static_cast<GLsizei>(retired_.size()), retired_.data());
}

TextureStore::Placement TextureStore::Place(const Texture& texture, bool alone) {
    Entry& entry = EntryOf(texture);
    if (!alone && MustWait(texture, entry)) return Place(*blank_, true);
    if (!alone && KeepInAtlas(texture, entry) && entry.lease) {
        const Vec2 corner = packer_.Origin(*entry.lease) + kAtlasPadding;
        const int page = packer_.Page(*entry.lease);
        const Vec2Int size(kAtlasSide, packer_.PageHeight(page));
        return {pages_[page], size,
                Rect::FromCorners(corner / Vec2(size), (corner + Vec2(texture.Size())) / Vec2(size))};
    }
    Upload(texture, entry);
    entry.lastUsed = frame_;
    if (texture.GetKind() == Texture::Kind::DistanceField) {
        return {entry.handle,
                {texture.Width(), entry.rows},
                {0, 0, 1, static_cast<float>(texture.Height()) / static_cast<float>(entry.rows)}};
    }
    return {entry.handle, texture.Size()};
}

unsigned TextureStore::Framebuffer(const Texture& target) {
    Entry& entry = EntryOf(target);
    if (entry.framebuffer != 0) return entry.framebuffer;
    Upload(target, entry);
    glGenRenderbuffers(1, &entry.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, entry.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, depthFormat_, target.Width(), target.Height());
    glGenFramebuffers(1, &entry.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.handle, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, entry.depth);
    return entry.framebuffer;
}

bool TextureStore::IsOpaque(const Texture* texture, Rect uv) const {
    if (!texture) return true;
    const auto found = entries_.find(texture);
    if (found == entries_.end() || !found->second.texture || found->second.opaqueCells.none()) return false;
    if (uv.Min().x < 0 || uv.Min().y < 0 || uv.Max().x > 1 || uv.Max().y > 1) return false;
    const Vec2Int low = glm::floor(uv.Min() * float(kOpacityCells));
    const Vec2Int high = glm::min(Vec2Int(glm::ceil(uv.Max() * float(kOpacityCells))), kOpacityCells);
    for (int y = low.y; y < high.y; ++y)
        for (int x = low.x; x < high.x; ++x)
            if (!found->second.opaqueCells[y * kOpacityCells + x]) return false;
    return true;
}

TextureStore::OpacityCells TextureStore::OpaqueCells(const Image& image, Vec2Int origin, Vec2Int size) {
    OpacityCells cells;
    cells.set();
    // A part takes in the texels that any sampling of it reaches, from its smallest level too.
    const auto partsNear = [](int at, int side) {
        return std::pair{std::max((at - kAtlasPadding) * kOpacityCells / side, 0),
                         std::min((at + kAtlasPadding) * kOpacityCells / side, kOpacityCells - 1)};
    };
    for (int y = 0; y < size.y; ++y) {
        const Pixel* row = &image.At(origin.x, origin.y + y);
        for (int x = 0; x < size.x; ++x) {
            if (row[x].a == 255) continue;
            const auto [lowX, highX] = partsNear(x, size.x);
            const auto [lowY, highY] = partsNear(y, size.y);
            for (int cy = lowY; cy <= highY; ++cy)
                for (int cx = lowX; cx <= highX; ++cx) cells.reset(cy * kOpacityCells + cx);
        }
    }
    return cells;
}

void TextureStore::EndFrame() {
    ++frame_;
    glDeleteTextures(static_cast<GLsizei>(retired_.size()), retired_.data());
    retired_.clear();
    decoder_.Forget(frame_ - kIdleFrames);
    secondsLeft_.reset();
    for (auto each = entries_.begin(); each != entries_.end();) {
        Entry& entry = each->second;
        const bool isGone = !entry.texture;
        if (isGone || (entry.texture->GetKind() == Texture::Kind::File && frame_ - entry.lastUsed > kIdleFrames))
            Release(entry);
        each = isGone ? entries_.erase(each) : std::next(each);
    }
}

TextureStore::Entry& TextureStore::EntryOf(const Texture& texture) {
    Entry& entry = entries_[&texture];
    // A new texture may have the address of one that was destroyed.
    if (!entry.texture) {
        Release(entry);
        entry = {&texture};
    }
    return entry;
}

bool TextureStore::MustWait(const Texture& texture, Entry& entry) {
    if (!secondsLeft_ || !SuitsAtlas(texture) || entry.handle != 0) return false;
    if (entry.lease && packer_.Renew(*entry.lease, frame_)) return false;
    if (*secondsLeft_ > 0) {
        entry.decoded =
            decoder_.Take({texture.Path(), texture.Size(), CellSize(texture), kAtlasPadding, kAtlasLevels}, frame_);
        if (entry.decoded) return false;
    }
    // The frame that shows the picture once it has come must be drawn without delay.
    FramePacing::Changed();
    return true;
}

bool TextureStore::KeepInAtlas(const Texture& texture, Entry& entry) {
    if (!SuitsAtlas(texture)) return false;
    if (entry.lease && packer_.Renew(*entry.lease, frame_)) return true;
    // One that found no room stays outside, or an overfull frame would decode pictures again and again.
    if (entry.handle != 0) return false;

    const Vec2Int cellSize = CellSize(texture);
    entry.lease = packer_.Allocate(cellSize, frame_);
    if (!entry.lease) {
        entry.decoded.reset();
        return false;
    }
    const auto start = std::chrono::steady_clock::now();
    const int page = packer_.Page(*entry.lease);
    if (page == std::ssize(pages_)) {
        const int height = packer_.PageHeight(page);
        pages_.push_back(height < kAtlasSide ? NewTexture({kAtlasSide, height}, kAtlasLevels) : pageMaker_.Take());
        firstPageHeight_ = packer_.PageHeight(0);
    } else if (packer_.PageHeight(0) != firstPageHeight_) {
        const GLuint whole = pageMaker_.Take();
        CopyLevels(pages_[0], whole, {kAtlasSide, firstPageHeight_});
        // What this frame placed before still draws from the low page.
        retired_.push_back(std::exchange(pages_[0], whole));
        firstPageHeight_ = packer_.PageHeight(0);
    }
    // A page is made ahead while the last one still has room for the tallest picture, or, while the first is low, for
    // a quarter of it: the menu's few pictures leave more than that.
    if (std::ssize(pages_) < kAtlasPages && packer_.RoomLeft() < std::min(kTallestCell, firstPageHeight_ / 4))
        pageMaker_.MakeAhead();
    glBindTexture(GL_TEXTURE_2D, pages_[page]);
    // A file that could not be decoded on the other thread fails the game here, as any other would.
    std::vector<Image> levels = std::exchange(entry.decoded, std::nullopt).value_or(std::vector<Image>{});
    if (levels.empty())
        levels = MipLevels(Padded(Premultiplied(texture.ToImage()), cellSize, kAtlasPadding), kAtlasLevels);
    WriteLevels(levels, packer_.Origin(*entry.lease));
    entry.opaqueCells = OpaqueCells(levels.front(), Vec2Int(kAtlasPadding), texture.Size());
    ++writes_;
    if (secondsLeft_) *secondsLeft_ -= std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return true;
}

void TextureStore::Upload(const Texture& texture, Entry& entry) {
    if (texture.GetKind() == Texture::Kind::DistanceField) return UploadDistances(texture, entry);
    const PixelRect whole{0, 0, texture.Width(), texture.Height()};
    PixelRect changed = texture.TakeChangedArea();
    const int levels = LevelsFor(texture);
    if (entry.handle == 0) {
        entry.handle = NewTexture(texture.Size(), levels, texture.GetKind() == Texture::Kind::DistanceField);
        changed = whole;
    }
    if (changed.IsEmpty()) return;

    ++writes_;
    glBindTexture(GL_TEXTURE_2D, entry.handle);
    switch (texture.GetKind()) {
        case Texture::Kind::File: {
            Image image = Premultiplied(texture.ToImage());
            entry.opaqueCells = OpaqueCells(image, Vec2Int(0), texture.Size());
            WriteLevels(MipLevels(std::move(image), levels), Vec2Int(0));
            break;
        }
        case Texture::Kind::Pixels: {
            // Whole texels of the smallest level, so that the area can be halved by itself.
            const Vec2Int low = Vec2Int(changed.x, changed.y) / kAtlasPadding * kAtlasPadding;
            const Vec2Int high = RoundedUp({changed.x + changed.width, changed.y + changed.height});
            const Vec2Int start = glm::max(low - kAtlasPadding, 0);
            const PixelRect area = whole.Intersection({start.x, start.y, high.x - start.x, high.y - start.y});
            WriteLevels(MipLevels(Premultiplied(texture.OwnedImage().Cropped(area)), levels), start);
            break;
        }
        case Texture::Kind::DistanceField:
        case Texture::Kind::Target: break;
    }
}

void TextureStore::UploadDistances(const Texture& texture, Entry& entry) {
    PixelRect rows = texture.TakeChangedArea();
    if (entry.handle == 0 || texture.ReachedRows() > entry.rows) {
        int height = kFewestDistanceRows;
        while (height < texture.ReachedRows()) height *= 2;
        // What this frame drew before still reads the lower texture, with the coordinates it had.
        if (entry.handle != 0) retired_.push_back(std::exchange(entry.handle, 0));
        entry.rows = std::min(height, texture.Height());
        entry.handle = NewTexture({texture.Width(), entry.rows}, 1, true);
        rows = {0, 0, texture.Width(), texture.ReachedRows()};
    }
    if (rows.IsEmpty()) return;
    ++writes_;
    glBindTexture(GL_TEXTURE_2D, entry.handle);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.y, texture.Width(), rows.height, GL_RED, GL_UNSIGNED_BYTE,
                    &texture.Distances()[static_cast<std::size_t>(rows.y) * texture.Width()]);
}

void TextureStore::Release(Entry& entry) {
    if (entry.handle == 0) return;
    ++writes_;
    glDeleteFramebuffers(1, &entry.framebuffer);
    glDeleteRenderbuffers(1, &entry.depth);
    glDeleteTextures(1, &entry.handle);
    entry.handle = entry.framebuffer = entry.depth = 0;
}
