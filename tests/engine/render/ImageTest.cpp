#include "engine/render/Image.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/Base64.h"
#include "engine/core/Random.h"

namespace {

Image Speckles() {
    RandomGenerator random(1);
    Image image(37, 21);
    for (Pixel& pixel : image.Pixels()) pixel = std::bit_cast<Pixel>(static_cast<std::uint32_t>(random.Next()));
    return image;
}

TEST(Image, SurvivesPngExactly) { EXPECT_EQ(Image::Decode(Speckles().EncodePng()), Speckles()); }

TEST(Image, RefusesWhatIsForeignDamagedOrHuge) {
    using Bytes = std::vector<std::uint8_t>;
    const Bytes good = Speckles().EncodePng();
    Bytes huge = good;
    huge[16] = 0xff;
    Bytes garbled = good;
    garbled[good.size() / 2] ^= 0x5a;
    const std::vector<std::pair<Bytes, const char*>> cases{
        {{}, "not a PNG"},
        {Bytes(100, 'x'), "not a PNG"},
        {Bytes(good.begin(), good.begin() + 200), "damaged: the file is cut short"},
        {garbled, "damaged: a chunk fails its checksum"},
        {huge, "too large"},
        {{0xff, 0xd8, 0xff, 0xe0, 0, 2, 0xff, 0xc0, 0, 17, 8, 0xff, 0xff, 0xff, 0xff}, "too large"},
        {{0xff, 0xd8, 0xff, 0xc0, 0, 17, 8, 0, 8, 0, 8}, "damaged"},
    };
    for (const auto& [bytes, reason] : cases) {
        std::string problem;
        EXPECT_FALSE(Image::Decode(bytes, &problem));
        EXPECT_THAT(problem, testing::HasSubstr(reason));
    }
}

// 16 x 16, white above black.
std::vector<std::uint8_t> WhiteAboveBlackJpeg() {
    return *Base64::Decode(
        "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDABALDA4MChAODQ4SERATGCgaGBYWGDEjJR0oOjM9PDkzODdASFxOQERXRTc4UG1RV19i"
        "Z2hnPk1xeXBkeFxlZ2P/wAALCAAQABABAREA/8QAFgABAQEAAAAAAAAAAAAAAAAAAAcI/8QAFBABAAAAAAAAAAAAAAAAAAAAAP/a"
        "AAgBAQAAPwCgDP4//9k=");
}

// The same picture behind a marker without a length, two stray bytes and an application segment that holds the
// start of an 8 x 8 frame header: a reader that took the marker for one with a length would land on that header.
std::vector<std::uint8_t> BehindAFalseFrame(std::vector<std::uint8_t> jpeg) {
    std::vector<std::uint8_t> decoy{0xff, 0x01, 0x00, 0x06};
    decoy.insert(decoy.end(), {0xff, 0xe1, 0x00, 0x0d});
    decoy.insert(decoy.end(), {0xff, 0xc0, 0x00, 0x0b, 0x08, 0x00, 0x08, 0x00, 0x08, 0x01, 0x01});
    jpeg.insert(jpeg.begin() + 2, decoy.begin(), decoy.end());
    return jpeg;
}

// Sets the size in the picture's own frame header.
std::vector<std::uint8_t> WithFrameSize(std::vector<std::uint8_t> jpeg, int side) {
    constexpr std::array<std::uint8_t, 2> kStartOfFrame{0xff, 0xc0};
    const auto frame = std::ranges::search(jpeg, kStartOfFrame).begin();
    for (const int at : {5, 7}) {
        frame[at] = static_cast<std::uint8_t>(side >> 8);
        frame[at + 1] = static_cast<std::uint8_t>(side);
    }
    return jpeg;
}

TEST(Image, ReadsAJpegUprightButNotOneThatIsCutShort) {
    auto bytes = WhiteAboveBlackJpeg();
    const auto image = Image::Decode(bytes);
    ASSERT_TRUE(image);
    EXPECT_LT(image->At(0, 0).r, 20);
    EXPECT_GT(image->At(0, 15).r, 235);
    bytes.resize(bytes.size() - 4);
    EXPECT_FALSE(Image::Decode(bytes));
}

// What a picture may cost is what the decoder would make of it, whatever else its markers claim.
TEST(Image, TheFrameThatIsDecodedIsTheOneMeasured) {
    const auto decoyed = Image::Decode(BehindAFalseFrame(WhiteAboveBlackJpeg()));
    ASSERT_TRUE(decoyed);
    EXPECT_EQ(decoyed->Size(), Vec2Int(16));
    EXPECT_EQ(decoyed, Image::Decode(WhiteAboveBlackJpeg()));

    // Under 200 bytes, and a frame of 20000 x 20000 behind a header that says 8 x 8.
    const auto hostile = BehindAFalseFrame(WithFrameSize(WhiteAboveBlackJpeg(), 20000));
    ASSERT_LT(hostile.size(), 200u);
    std::string problem;
    EXPECT_FALSE(Image::Decode(hostile, &problem));
    EXPECT_EQ(problem, "the picture is too large");
}

// A grey progressive picture whose scans after the first hold no data at all: each is a marker of 10 bytes, and the
// decoder still goes over every block of the frame for it.
std::vector<std::uint8_t> EmptyScansJpeg(int side, int scans) {
    const auto high = static_cast<std::uint8_t>(side >> 8), low = static_cast<std::uint8_t>(side);
    std::vector<std::uint8_t> jpeg{0xff, 0xd8, 0xff, 0xdb, 0x00, 0x43, 0x00};
    jpeg.insert(jpeg.end(), 64, 1);
    jpeg.insert(jpeg.end(), {0xff, 0xc2, 0x00, 0x0b, 0x08, high, low, high, low, 0x01, 0x01, 0x11, 0x00});
    // One code of one bit for each table: a difference of nought, and the end of a block.
    for (const std::uint8_t table : {0x00, 0x10}) {
        jpeg.insert(jpeg.end(), {0xff, 0xc4, 0x00, 0x14, table, 0x01});
        jpeg.insert(jpeg.end(), 16, 0);
    }
    jpeg.insert(jpeg.end(), {0xff, 0xda, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00});
    for (int scan = 1; scan < scans; ++scan)
        jpeg.insert(jpeg.end(), {0xff, 0xda, 0x00, 0x08, 0x01, 0x01, 0x00, 0x01, 0x3f, 0x00});
    jpeg.insert(jpeg.end(), {0xff, 0xd9});
    return jpeg;
}

// What a picture may cost to decode is bounded by the scans it could hold as well as by its size.
TEST(Image, RefusesMoreScansThanItsSizeAllows) {
    struct Case {
        int side;
        int scans;
        bool decodes;
    };
    for (const auto& [side, scans, decodes] :
         {Case{16, 100, true}, Case{16, 1001, false}, Case{4096, 257, false}, Case{Image::kMaxSide, 65, false}}) {
        SCOPED_TRACE(fmt::format("{} x {}, {} scans", side, side, scans));
        std::string problem;
        const auto image = Image::Decode(EmptyScansJpeg(side, scans), &problem);
        EXPECT_EQ(image.has_value(), decodes);
        if (image) EXPECT_EQ(image->Size(), Vec2Int(side));
        if (!decodes) EXPECT_EQ(problem, "the picture has too many scans");
    }
}

TEST(Image, ResizingLeavesNoDarkFringeBesideTransparency) {
    Image image(2, 1);
    image.At(0, 0) = {200, 100, 0, 254};
    EXPECT_EQ(image.Resized(1, 1).At(0, 0), (Pixel{200, 100, 0, 127}));
}

// Of odd sizes, the last row or column is left out, as the renderer's own halving leaves it.
TEST(Image, HalvingWeighsPixelsByTheirAlpha) {
    Image image(3, 3, {0, 0, 255, 255});
    image.At(1, 0) = {255, 0, 0, 0};
    image.At(0, 1) = {255, 255, 255, 51};
    const Image half = image.Halved();
    ASSERT_EQ(half.Size(), Vec2Int(1, 1));
    EXPECT_EQ(half.At(0, 0), (Pixel{23, 23, 255, 140})) << "the clear red lends nothing";
    EXPECT_EQ(Image(1, 3, {9, 9, 9, 9}).Halved(), Image(1, 1, {9, 9, 9, 9}));
    EXPECT_EQ(Image(2, 2).Halved(), Image(1, 1));
}

TEST(Image, CroppingPastTheEdgeGivesClearPixels) {
    const Image image = Speckles(), corner = image.Cropped({35, -1, 4, 4});
    EXPECT_EQ(corner.At(1, 1), image.At(36, 0));
    EXPECT_EQ(corner.At(2, 1), Pixel{});
    EXPECT_EQ(corner.At(1, 0), Pixel{});
}

} // namespace
