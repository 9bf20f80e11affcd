// Image's reading and writing of PNG and JPEG.

#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

// After <cstdio>, which the JPEG library's header needs and does not include.
#include <jpeglib.h>

#include <jerror.h>

#include "engine/render/Image.h"

namespace {

using Bytes = std::span<const std::uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kPngHeaderBytes = 24;
constexpr int kBitsPerPixel = 32;
// As the decoding library words it.
constexpr std::string_view kLibraryOutOfMemory = "Out of memory";

std::uint32_t BigEndianWord(Bytes bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

int ClampedSide(std::uint32_t side) {
    return static_cast<int>(std::min<std::uint32_t>(side, std::numeric_limits<int>::max()));
}

int BigEndian(Bytes bytes) { return ClampedSide(BigEndianWord(bytes)); }

bool IsTooLarge(Vec2Int size) { return size.x > Image::kMaxSide || size.y > Image::kMaxSide; }

std::optional<Vec2Int> PngSize(Bytes bytes) {
    if (bytes.size() < kPngHeaderBytes || !std::ranges::equal(bytes.first(kPngSignature.size()), kPngSignature))
        return std::nullopt;
    return Vec2Int(BigEndian(bytes.subspan(16, 4)), BigEndian(bytes.subspan(20, 4)));
}

// What the JPEG library makes of a file's headers, read the way the decoder reads them. `size` is that of the frame
// the decoder would decode, as far as it got: it stays zero when no frame header was read.
struct JpegHeader {
    Vec2Int size{0};
    // Where the first scan's data begins; the end of the file when the headers could not be read.
    std::size_t scanStart = 0;
    bool reachedEnd = false;
    std::string damage;
};

struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf escape{};
    bool reachedEnd = false;
};

[[noreturn]] void LeaveJpeg(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->escape, 1); }

// The library runs out of data by pretending the file ends there, and only warns.
void NoteJpegMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) reinterpret_cast<JpegErrors*>(info->err)->reachedEnd = true;
}

bool StartsAsJpeg(Bytes bytes) { return bytes.size() >= 2 && bytes[0] == 0xff && bytes[1] == 0xd8; }

JpegHeader ReadJpegHeader(Bytes bytes) {
    JpegHeader header;
    JpegErrors errors;
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = LeaveJpeg;
    errors.manager.emit_message = NoteJpegMessage;
    jpeg_create_decompress(&info);
    if (setjmp(errors.escape) == 0) {
        jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&info, TRUE);
        header.scanStart = bytes.size() - info.src->bytes_in_buffer;
    } else {
        std::array<char, JMSG_LENGTH_MAX> text{};
        info.err->format_message(reinterpret_cast<j_common_ptr>(&info), text.data());
        header.damage = text.data();
        header.scanStart = bytes.size();
    }
    header.size = Vec2Int(ClampedSide(info.image_width), ClampedSide(info.image_height));
    header.reachedEnd = errors.reachedEnd;
    jpeg_destroy_decompress(&info);
    return header;
}

// The decoder would paint a missing part grey and report success, so the scans must run up to the end of the image.
bool IsCutJpeg(Bytes bytes, const JpegHeader& header) {
    constexpr std::array<std::uint8_t, 2> kEndOfImage{0xff, 0xd9};
    return header.reachedEnd || std::ranges::search(bytes.subspan(header.scanStart), kEndOfImage).empty();
}

// A progressive picture is decoded scan by scan, and each scan runs over every block of the components it names,
// whatever little data it holds: a few bytes of markers can ask for a pass over 64 million pixels. A progressive
// photo has about 10 scans and a camera's thumbnail may bring as many again, counted here against the whole frame;
// 64 at the largest size at most doubles what decoding such a picture costs anyway, and smaller pictures may have
// proportionally more, up to a number at which the work done for each scan itself adds up to little.
constexpr std::uint64_t kMostScanPixels = std::uint64_t{64} * Image::kMaxSide * Image::kMaxSide;
constexpr std::uint64_t kMostScans = 1000;

// Every scan begins with these two bytes, and neither fill bytes nor a segment can break the pair up, so this is
// at least the number that the decoder could meet; it is more when a segment or a thumbnail holds them.
std::uint64_t MostScans(Bytes bytes) {
    std::uint64_t count = 0;
    for (std::size_t at = 0; at + 1 < bytes.size(); ++at) count += bytes[at] == 0xff && bytes[at + 1] == 0xda;
    return count;
}

bool HasTooManyScans(Bytes bytes, Vec2Int size) {
    const std::uint64_t scans = MostScans(bytes);
    const auto pixels = static_cast<std::uint64_t>(size.x) * static_cast<std::uint64_t>(size.y);
    return scans > kMostScans || scans * pixels > kMostScanPixels;
}

struct PngReading {
    Bytes bytes;
    std::size_t at = 0;
    std::string damage;
};

[[noreturn]] void LeavePng(png_structp png, png_const_charp message) {
    static_cast<PngReading*>(png_get_error_ptr(png))->damage = message;
    png_longjmp(png, 1);
}

void IgnorePngWarning(png_structp, png_const_charp) {}

void ReadPngBytes(png_structp png, png_bytep target, png_size_t count) {
    auto& reading = *static_cast<PngReading*>(png_get_io_ptr(png));
    if (count > reading.bytes.size() - reading.at) png_error(png, "the file is cut short");
    std::memcpy(target, reading.bytes.data() + reading.at, count);
    reading.at += count;
}

// The size that the PNG library reads from the header and would decode, or what it found wrong first.
std::optional<Vec2Int> ReadPngHeader(Bytes bytes, std::string& damage) {
    PngReading reading{bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, LeavePng, IgnorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::optional<Vec2Int> size;
    if (!info) {
        damage = "out of memory";
    } else if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &reading, ReadPngBytes);
        png_read_info(png, info);
        size = Vec2Int(ClampedSide(png_get_image_width(png, info)), ClampedSide(png_get_image_height(png, info)));
    } else {
        damage = reading.damage;
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return size;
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

// The size that decides is the one that the decoding library itself reads, before any pixel is made: a file cannot
// show one frame to a check and another to the decoder.
std::optional<Image> Image::Decode(Bytes bytes, std::string* problem) {
    if (bytes.size() > kMaxFileBytes) return Refuse(problem, "the file is too large");
    const auto pngSize = PngSize(bytes);
    if (pngSize) {
        // The header has one place in a PNG, so a huge picture is named so even when it is damaged too.
        if (IsTooLarge(*pngSize)) return Refuse(problem, "the picture is too large");
        if (const auto damage = PngDamage(bytes)) return Refuse(problem, "the picture is damaged: " + *damage);
        std::string damage;
        const auto size = ReadPngHeader(bytes, damage);
        if (!size) return Refuse(problem, "the picture is damaged: " + damage);
        if (IsTooLarge(*size)) return Refuse(problem, "the picture is too large");
    } else {
        if (!StartsAsJpeg(bytes)) return Refuse(problem, "not a PNG or JPEG picture");
        const JpegHeader header = ReadJpegHeader(bytes);
        if (IsTooLarge(header.size)) return Refuse(problem, "the picture is too large");
        if (header.size == Vec2Int(0)) return Refuse(problem, "not a PNG or JPEG picture");
        if (IsCutJpeg(bytes, header)) return Refuse(problem, "the picture is damaged: the file is cut short");
        if (!header.damage.empty()) return Refuse(problem, "the picture is damaged: " + header.damage);
        if (HasTooManyScans(bytes, header.size)) return Refuse(problem, "the picture has too many scans");
    }

    // Pictures are decoded on two threads, and the library notes on every call which formats it has made ready.
    static std::mutex decoding;
    std::unique_lock lock(decoding);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface decoded(pngSize ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    lock.unlock();
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    decoded.reset();
    // Memory that ran out is no fault of the file, whatever thread decodes it.
    if (!rgba && std::string_view(SDL_GetError()) == kLibraryOutOfMemory) return Refuse(problem, "memory ran out");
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
    if (!whole || !StartsAsJpeg(*whole)) return std::nullopt;
    const Vec2Int size = ReadJpegHeader(*whole).size;
    return size != Vec2Int(0) ? std::optional(size) : std::nullopt;
}

std::optional<Vec2Int> Image::PeekSize(Bytes bytes) {
    if (PngSize(bytes)) {
        std::string damage;
        return ReadPngHeader(bytes, damage);
    }
    if (!StartsAsJpeg(bytes)) return std::nullopt;
    const Vec2Int size = ReadJpegHeader(bytes).size;
    return size != Vec2Int(0) ? std::optional(size) : std::nullopt;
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
