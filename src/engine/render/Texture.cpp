/*
 * Creates the four kinds of texture and hands out their pixels. A shipped file keeps only its path
 * and size until ToImage decodes it, while the other kinds that have content own their bytes and
 * gather a changed area until the renderer takes it. FromFile shares pictures through a table of
 * weak references behind a mutex; Load keeps its textures for good, in a table without a lock.
 */
#include "engine/render/Texture.h"

#include <mutex>
#include <unordered_map>

#include "engine/assets/AssetIndex.h"
#include "engine/core/Digest.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace {

// Stands in for a picture that the game cannot go on without, for the rest of the frame in which it ends.
Shared<Texture> Broken(std::string cause) {
    Application::Fail(std::move(cause));
    return Texture::FromImage(Image(1, 1));
}

// One decoded picture file, known by the digest of its bytes: a copy of them would cost as much as the file.
struct Decoded {
    Digest digest;
    Vec2Int largest;
    // Weak, so that the table does not keep a picture alive once its last user lets go.
    std::weak_ptr<Texture> texture;
};

} // namespace

Shared<Texture> Texture::FromFile(std::span<const std::uint8_t> bytes, Vec2Int largest, std::string* problem) {
    // No picture gets smaller than one pixel a side, so a limit of zero could never be met by the
    // halving below.
    largest = glm::max(largest, 1);
    static std::mutex guard;
    static std::unordered_multimap<std::uint64_t, Decoded> decoded;
    const Digest digest = Digest::Of(bytes);
    // Reads the shared table, so it must be called with the lock held. The prefix only narrows the
    // search; the whole digest and the limit decide.
    const auto find = [&]() -> Shared<Texture> {
        const auto [begin, end] = decoded.equal_range(digest.Prefix());
        for (auto at = begin; at != end; ++at) {
            if (at->second.largest == largest && at->second.digest == digest) return at->second.texture.lock();
        }
        return nullptr;
    };
    {
        const std::scoped_lock lock(guard);
        // Entries whose picture is gone are cleared on each call, which keeps the table from
        // growing without end.
        std::erase_if(decoded, [](const auto& entry) { return entry.second.texture.expired(); });
        if (auto texture = find()) return texture;
    }

    // Decoded unlocked: another picture need not wait for this one.
    auto image = Image::Decode(bytes, problem);
    if (!image) return nullptr;
    int halvings = 0;
    // Both sides must fit: 4096 by 1000 under a limit of 1024 by 1024 is halved twice.
    for (; image->Width() > largest.x || image->Height() > largest.y; ++halvings) *image = image->Halved();
    auto texture = FromImage(std::move(*image));
    texture->halvings_ = halvings;
    const std::scoped_lock lock(guard);
    // Another thread may have stored the same picture while this one was decoding. The earlier one
    // is used, so that all callers share it.
    if (auto earlier = find()) return earlier;
    decoded.emplace(digest.Prefix(), Decoded{digest, largest, texture});
    return texture;
}

Shared<Texture> Texture::Load(const std::string& assetName) {
    const auto path = AssetIndex::FindFile(assetName, AssetKind::Picture);
    if (!path) return Broken(fmt::format("There is no picture \"{}\" in {}", assetName, AssetIndex::Root()));
    static std::unordered_map<std::string, Shared<Texture>> byPath;
    // A failure below leaves this entry empty, so the next call for the path tries again.
    Shared<Texture>& texture = byPath[*path];
    if (texture) return texture;

    const auto size = Image::PeekSize(*path);
    if (!size || glm::clamp(*size, 1, Image::kMaxSide) != *size)
        return Broken(fmt::format("{}: not a PNG or JPEG picture of a usable size", *path));
    texture = MakeShared<Texture>(Kind::File, *size);
    texture->path_ = *path;
    return texture;
}

Shared<Texture> Texture::FromImage(Image image) {
    if (image.IsEmpty()) image = Image(1, 1);
    auto texture = MakeShared<Texture>(Kind::Pixels, image.Size());
    texture->image_ = std::move(image);
    return texture;
}

Shared<Texture> Texture::CreateDistanceField(int width, int height) {
    auto texture = MakeShared<Texture>(Kind::DistanceField, Vec2Int(width, height));
    // One factor is widened first, so the product is not computed in int.
    texture->distances_.reset(
        static_cast<std::uint8_t*>(std::calloc(static_cast<std::size_t>(texture->Width()) * texture->Height(), 1)));
    return texture;
}

Shared<Texture> Texture::CreateTarget(int width, int height) {
    return MakeShared<Texture>(Kind::Target, glm::max(Vec2Int(width, height), 1));
}

void Texture::Update(const Image& source, PixelRect area) {
    if (kind_ != Kind::Pixels || source.Size() != size_) return Log::Error("The image does not fit this texture");
    area = area.Intersection(source.Bounds());
    for (int row = area.y; row < area.y + area.height; ++row)
        std::copy_n(&source.At(area.x, row), area.width, &image_.At(area.x, row));
    // Several updates before an upload merge into one area that covers them all.
    changed_ = changed_.Union(area);
}

void Texture::UpdateDistances(PixelRect area, std::span<const std::uint8_t> distances) {
    if (area.IsEmpty()) return;
    // An area that sticks out is refused, not clipped as in Update: the source rows are packed at
    // the area's width, and there must be enough bytes for all of them.
    if (kind_ != Kind::DistanceField || area.Intersection({0, 0, size_.x, size_.y}) != area ||
        std::ssize(distances) < static_cast<std::ptrdiff_t>(area.width) * area.height)
        return Log::Error("The distances do not fit this texture");
    // In a texture 256 wide, row 1 of an area at (10, 4) starts at byte 5 * 256 + 10 = 1290.
    for (std::size_t row = 0; std::cmp_less(row, area.height); ++row)
        std::copy_n(&distances[row * area.width], area.width, &distances_[(area.y + row) * size_.x + area.x]);
    changed_ = changed_.Union(area);
    reachedRows_ = std::max(reachedRows_, area.y + area.height);
}

void Texture::DecodeAhead() {
    if (kind_ != Kind::File || ahead_.valid()) return;
    // The path is copied, so the thread does not touch this object. Destroying the future waits
    // for the decoding to end.
    ahead_ = std::async(std::launch::async, [path = path_] { return Image::Load(path); });
}

Image Texture::ToImage() const {
    if (kind_ == Kind::Pixels) return image_;
    if (kind_ == Kind::File) {
        // What went wrong on the other thread is found again below, and told as for any other picture.
        if (ahead_.valid()) {
            // Taking the result empties the future, so a later call decodes the file again.
            if (auto image = ahead_.get(); image && image->Size() == size_) return std::move(*image);
        }
        // This text serves when the file decodes but its size is no longer the one found by Load.
        std::string problem = "the picture changed while the game ran";
        if (auto image = Image::Load(path_, &problem); image && image->Size() == size_) return std::move(*image);
        Application::Fail(fmt::format("{}: {}", path_, problem));
    }
    // Reached by targets, distance fields and files that failed; the size still matches the
    // texture.
    return {size_.x, size_.y};
}
