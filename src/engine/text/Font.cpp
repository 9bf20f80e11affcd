/*
 * Opens one FreeType face on first use and answers questions about it: whether a glyph exists, how
 * far it advances, and where its distance field lies in the atlas. Advances come straight from the
 * font's own units, so measuring draws nothing. Glyph looks in its cache, then at the ration, and
 * only then has Rasterise render the outline, reserve room on a page and upload the field. The
 * face, the atlas and both caches are function statics, so they outlast every block of text that
 * uses them.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include <fmt/core.h>

#include <chrono>
#include <optional>
#include <unordered_map>

#include "engine/assets/AssetIndex.h"
#include "engine/platform/Application.h"
#include "engine/platform/MemoryLimit.h"
#include "engine/render/Texture.h"
#include "engine/text/DistanceField.h"

namespace {

constexpr const char* kFontAsset = "Font/Main";
// In texels. Also the divisor that turns a reserved area into texture coordinates.
constexpr int kPageSide = 2048;

class FontFile {
public:
    // Each failure leaves face_ null, which the functions below test before they touch FreeType.
    FontFile() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) {
            Application::Fail("FreeType cannot start");
            return;
        }
        // Handed over before the face is opened, so the library is released even if the font fails
        // to load.
        library_.reset(library);
        const auto path = AssetIndex::FindFile(kFontAsset, AssetKind::Font);
        const FT_Error error = path ? FT_New_Face(library, path->c_str(), 0, &face_) : FT_Err_Cannot_Open_Resource;
        if (error != 0) {
            face_ = nullptr;
            Application::Fail(error == FT_Err_Out_Of_Memory ? MemoryLimit::OutOfMemory()
                                                            : fmt::format("The font {} is missing or damaged in {}",
                                                                          kFontAsset, AssetIndex::Root()));
            return;
        }
        // A width of 0 means the same as the height, so one em is 56 texels and bitmap measures
        // divided by kTexelsPerEm are ems.
        FT_Set_Pixel_Sizes(face_, 0, Font::kTexelsPerEm);
    }
    // None when the font cannot be read: then every glyph is blank and an em wide.
    FT_Face Face() const { return face_; }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, &FT_Done_FreeType};
    FT_Face face_ = nullptr; // freed with the library
};

// The file is opened by the first call only; a failure is not retried, and later calls go on
// returning null.
FT_Face Face() {
    static const FontFile file;
    return file.Face();
}

// Packs glyphs into rows, and opens another page when one is full.
class Atlas {
public:
    // A glyph that would cross the right edge starts a new row above the tallest glyph of the
    // current one: at x 2000, a width of 70 passes 2048. Call this before Page(), which gives the
    // page of the latest reservation.
    PixelRect Reserve(int width, int height) {
        if (x_ + width > kPageSide) {
            x_ = 0;
            y_ += std::exchange(rowHeight_, 0);
        }
        if (pages_.empty() || y_ + height > kPageSide) {
            pages_.push_back(Texture::CreateDistanceField(kPageSide, kPageSide));
            x_ = y_ = rowHeight_ = 0;
        }
        rowHeight_ = std::max(rowHeight_, height);
        return {std::exchange(x_, x_ + width), y_, width, height};
    }
    Texture& Page() const { return *pages_.back(); }

private:
    // Pages are only ever added, because cached glyphs keep plain pointers to them.
    std::vector<Shared<Texture>> pages_;
    int x_ = 0, y_ = 0, rowHeight_ = 0;
};

Rect Scaled(PixelRect area, int unit) {
    const Vec4 scaled = Vec4(area.x, area.y, area.width, area.height) / static_cast<float>(unit);
    return {scaled.x, scaled.y, scaled.z, scaled.w};
}

AtlasGlyph Rasterise(char32_t code) {
    constexpr int kMargin = Font::kSpreadTexels;
    static Atlas atlas;
    // Hinting would bend the outline to the 56 texel grid, which is wrong at other sizes.
    if (!Face() || FT_Load_Char(Face(), code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_GlyphSlotRec& slot = *Face()->glyph;
    const int columns = static_cast<int>(slot.bitmap.width);
    const int rows = static_cast<int>(slot.bitmap.rows);
    if (columns == 0 || rows == 0) return {};

    // The margin leaves room for the distances to fall off outside the shape: a 30 by 40 bitmap
    // reserves 46 by 56.
    const PixelRect area = atlas.Reserve(columns + 2 * kMargin, rows + 2 * kMargin);
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(area.width) * area.height);
    for (std::ptrdiff_t row = 0; row < rows; ++row) {
        // FreeType's first row is the top one, while the field starts at the bottom. With 40 rows,
        // row 0 lands in row 47 and row 39 in row 8.
        std::copy_n(slot.bitmap.buffer + row * slot.bitmap.pitch, columns,
                    coverage.begin() + (kMargin + rows - 1 - row) * area.width + kMargin);
    }
    atlas.Page().UpdateDistances(area, MakeDistanceField(coverage, area.width, area.height, kMargin));
    // bitmap_top counts up from the baseline to the top row, so taking off the rows gives the
    // bottom edge: 38 - 40 - 8 = -10.
    const PixelRect fromPen{slot.bitmap_left - kMargin, slot.bitmap_top - rows - kMargin, area.width, area.height};
    return {&atlas.Page(), Scaled(fromPen, Font::kTexelsPerEm), Scaled(area, kPageSide)};
}

} // namespace

bool Font::HasGlyph(char32_t code) { return Face() && FT_Get_Char_Index(Face(), code) != 0; }

float Font::Advance(char32_t code) {
    static std::unordered_map<char32_t, float> advances;
    if (const auto known = advances.find(code); known != advances.end()) return known->second;
    if (!Face()) return 1;
    FT_Fixed units = 0;
    // Unscaled font units over the units in an em: 600 of 1000 is 0.6. A code the font lacks gets
    // index 0, the missing glyph's advance.
    FT_Get_Advance(Face(), FT_Get_Char_Index(Face(), code), FT_LOAD_NO_SCALE, &units);
    return advances[code] = static_cast<float>(units) / static_cast<float>(Face()->units_per_EM);
}

namespace {

// Each glyph costs a software renderer's frame about a fiftieth of itself to draw, and a new card can bring dozens.
constexpr double kRasteriseSecondsPerFrame = 0.002;
// None while glyphs are not rationed.
std::optional<double> secondsLeft;

} // namespace

// Each call restores the full budget, whatever the last frame spent.
void Font::RationGlyphs() { secondsLeft = kRasteriseSecondsPerFrame; }

void Font::EndRation() { secondsLeft.reset(); }

const AtlasGlyph& Font::Glyph(char32_t code) {
    static std::unordered_map<char32_t, AtlasGlyph> glyphs;
    static const AtlasGlyph blank;
    if (const auto known = glyphs.find(code); known != glyphs.end()) return known->second;
    // Not cached, so that the glyph is tried again later. The check comes before the work, so the
    // last glyph may overspend the budget.
    if (secondsLeft && *secondsLeft <= 0) return blank;
    const auto start = std::chrono::steady_clock::now();
    // The reference stays good as the map grows, since rehashing an unordered_map does not move
    // its elements.
    const AtlasGlyph& made = glyphs[code] = Rasterise(code);
    if (secondsLeft) *secondsLeft -= std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return made;
}
