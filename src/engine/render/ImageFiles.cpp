// Image's reading and writing of PNG and JPEG.

#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/render/Image.h"

namespace {

using Bytes = std::span<const std::uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kPngHeaderBytes = 24;
constexpr int kBitsPerPixel = 32;

std::uint32_t BigEndianWord(Bytes bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

int BigEndian(Bytes bytes) {
    return static_cast<int>(std::min<std::uint32_t>(BigEndianWord(bytes), std::numeric_limits<int>::max()));
}

std::optional<Vec2Int> PngSize(Bytes bytes) {
    if (bytes.size() < kPngHeaderBytes || !std::ranges::equal(bytes.first(kPngSignature.size()), kPngSignature))
        return std::nullopt;
    return Vec2Int(BigEndian(bytes.subspan(16, 4)), BigEndian(bytes.subspan(20, 4)));
}

// Walks the segments up to the frame header, which holds the size, and gives the bytes from there on.
std::optional<Bytes> JpegFrame(Bytes bytes) {
    constexpr std::uint8_t kMarker = 0xff, kStartOfImage = 0xd8;
    constexpr std::size_t kFrameHeaderBytes = 9;
    if (bytes.size() < 2 || bytes[0] != kMarker || bytes[1] != kStartOfImage) return std::nullopt;
    for (std::size_t at = 2; at + kFrameHeaderBytes <= bytes.size() && bytes[at] == kMarker;) {
        const std::uint8_t type = bytes[at + 1];
        const bool startsFrame = (type & 0xf0) == 0xc0 && type != 0xc4 && type != 0xc8 && type != 0xcc;
        if (startsFrame) return bytes.subspan(at);
        at += type == kMarker ? 1 : 2 + BigEndian(bytes.subspan(at + 2, 2));
    }
    return std::nullopt;
}

std::optional<Vec2Int> JpegSize(Bytes bytes) {
    const auto frame = JpegFrame(bytes);
    if (!frame) return std::nullopt;
    return Vec2Int(BigEndian(frame->subspan(7, 2)), BigEndian(frame->subspan(5, 2)));
}

// The decoder would paint the missing part grey and report success. A thumbnail's end lies before the frame.
bool IsCutJpeg(Bytes bytes) {
    constexpr std::array<std::uint8_t, 2> kEndOfImage{0xff, 0xd9};
    const auto frame = JpegFrame(bytes);
    return frame && std::ranges::search(*frame, kEndOfImage).empty();
}

std::uint32_t Crc32(Bytes bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < entries.size(); ++n) {
            std::uint32_t value = n;
            for (int bit = 0; bit < 8; ++bit) value = value & 1 ? 0xedb88320 ^ (value >> 1) : value >> 1;
            entries[n] = value;
        }
        return entries;
    }();
    std::uint32_t crc = 0xffffffff;
    for (const std::uint8_t byte : bytes) crc = table[(crc ^ byte) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffff;
}

// Walks the chunks, so that a cut or garbled file is named here and not by the decoder, which prints on its own.
std::optional<std::string> PngDamage(Bytes bytes) {
    constexpr std::size_t kFraming = 12; // length, type and checksum
    for (std::size_t at = kPngSignature.size(); at + kFraming <= bytes.size();) {
        const std::size_t length = BigEndianWord(bytes.subspan(at, 4));
        if (length > bytes.size() - at - kFraming) break;
        const Bytes typeAndData = bytes.subspan(at + 4, 4 + length);
        if (Crc32(typeAndData) != BigEndianWord(bytes.subspan(at + 8 + length, 4))) return "a chunk fails its checksum";
        if (std::ranges::equal(typeAndData.first(4), std::string_view("IEND"))) return std::nullopt;
        at += kFraming + length;
    }
    return "the file is cut short";
}

std::optional<std::vector<std::uint8_t>> ReadStart(const std::string& path, std::size_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::vector<std::uint8_t> bytes(std::min<std::uintmax_t>(size, maxBytes));
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::nullopt_t Refuse(std::string* problem, std::string why) {
    if (problem) *problem = std::move(why);
    return std::nullopt;
}

// A surface's rows run from the top.
std::uint8_t* RowOf(const SDL_Surface& surface, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

} // namespace

std::optional<Image> Image::Decode(Bytes bytes, std::string* problem) {
    if (bytes.size() > kMaxFileBytes) return Refuse(problem, "the file is too large");
    const auto pngSize = PngSize(bytes);
    const auto size = pngSize ? pngSize : JpegSize(bytes);
    if (!size) return Refuse(problem, "not a PNG or JPEG picture");
    if (size->x > kMaxSide || size->y > kMaxSide) return Refuse(problem, "the picture is too large");
    if (IsCutJpeg(bytes)) return Refuse(problem, "the picture is damaged: the file is cut short");
    if (const auto damage = pngSize ? PngDamage(bytes) : std::nullopt)
        return Refuse(problem, "the picture is damaged: " + *damage);

    // Pictures are decoded on two threads, and the library notes on every call which formats it has made ready.
    static std::mutex decoding;
    std::unique_lock lock(decoding);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(pngSize ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    lock.unlock();
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) return Refuse(problem, std::string("the picture is damaged: ") + SDL_GetError());

    Image image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) std::memcpy(&image.At(0, y), RowOf(*rgba, y), rgba->w * sizeof(Pixel));
    return image;
}

std::optional<Image> Image::Load(const std::string& path, std::string* problem) {
    const auto bytes = ReadStart(path, kMaxFileBytes + 1);
    return bytes ? Decode(*bytes, problem) : Refuse(problem, "the file cannot be read");
}

std::optional<Vec2Int> Image::PeekSize(const std::string& path) {
    const auto header = ReadStart(path, kPngHeaderBytes);
    if (!header) return std::nullopt;
    if (const auto size = PngSize(*header)) return size;
    const auto whole = ReadStart(path, kMaxFileBytes);
    return whole ? JpegSize(*whole) : std::nullopt;
}

std::vector<std::uint8_t> Image::EncodePng() const {
    if (IsEmpty()) return {};
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, kBitsPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface) return {};
    for (int y = 0; y < height_; ++y) std::memcpy(RowOf(*surface, y), &At(0, y), width_ * sizeof(Pixel));

    // Room for pixels that do not compress at all.
    constexpr std::size_t kSlack = 4096;
    std::vector<std::uint8_t> bytes(pixels_.size() * (sizeof(Pixel) + 1) + height_ + kSlack);
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool written = IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    bytes.resize(written ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    bytes.shrink_to_fit();
    return bytes;
}

bool Image::SavePng(const std::string& path) const {
    const auto bytes = EncodePng();
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    file.close();
    return !file.fail();
}
