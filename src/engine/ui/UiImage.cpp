/*
 * Paints in one of three ways: a fan of triangles for a partial radial fill, a sliced picture, or
 * a plain quad. Shares from 0 to 1 link the steps: the same share picks a part of the rectangle
 * and of the texture, so a partly filled quad is cropped and not squeezed. DrawnRect shrinks the
 * rectangle to keep proportions, while ShownUv trims the texture instead when the image covers.
 */
#include "engine/ui/UiImage.h"

#include "engine/render/DrawList.h"

namespace {

constexpr Rect kWhole{0, 0, 1, 1};

Vec2 PointIn(Rect rect, Vec2 share) { return rect.Min() + rect.Size() * share; }

Rect PartOf(Rect rect, Rect share) { return Rect::FromCorners(PointIn(rect, share.Min()), PointIn(rect, share.Max())); }

Rect FilledShare(FillMethod method, float amount) {
    switch (method) {
        case FillMethod::FromLeft: return {0, 0, amount, 1};
        // An amount of 0.25 gives x from 0.75 to 1.
        case FillMethod::FromRight: return {1 - amount, 0, amount, 1};
        case FillMethod::FromBottom: return {0, 0, 1, amount};
        case FillMethod::FromTop: return {0, 1 - amount, 1, amount};
        case FillMethod::Radial: break;
    }
    return kWhole;
}

// A fan from the centre, an eighth of a turn to a triangle so that the corners are kept.
void PaintSector(DrawList& list, const Texture* texture, Rect rect, Rect uv, Color color, float amount) {
    constexpr float kEighth = 1.f / 8;
    const auto vertex = [&](Vec2 share) {
        return DrawVertex{Vec3(PointIn(rect, share), 0), PointIn(uv, share), color};
    };
    const auto rim = [&](float turns) {
        const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
        // Dividing by twice the longer side pushes the point out to the edge of the unit square: 0
        // turns gives the middle of the top, (0.5, 1), and an eighth gives the corner (1, 1).
        return vertex(Vec2(0.5f) + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    constexpr std::uint16_t kCorners[] = {0, 1, 2};
    // The last triangle may be narrower: an amount of 0.3 takes three, the third from 0.25 to 0.3.
    for (int eighth = 0; eighth < CeilToInt(amount / kEighth); ++eighth) {
        const float from = static_cast<float>(eighth) * kEighth;
        const DrawVertex triangle[] = {vertex(Vec2(0.5f)), rim(from), rim(std::min(from + kEighth, amount))};
        list.Triangles(texture, triangle, kCorners);
    }
}

} // namespace

UiImage::UiImage(Shared<Sprite> picture, Color pictureColor)
    : sprite(std::move(picture)), sliced(sprite && sprite->border > 0) {
    color = pictureColor;
}

Rect UiImage::DrawnRect() const {
    const Rect rect = GetRect()->LocalRect();
    if (!preserveAspect || !sprite || cover) return rect;
    const Vec2 scales = rect.Size() / sprite->PixelSize();
    // The smaller scale fits both sides: a 100 by 100 sprite in a 200 by 100 rectangle is drawn
    // 100 by 100, centred.
    const Vec2 half = sprite->PixelSize() * std::min(scales.x, scales.y) / 2.f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

Rect UiImage::ShownUv() const {
    const Rect uv = sprite->Uv();
    const Vec2 size = GetRect()->Size();
    // An empty rectangle would make the division below 0 by 0.
    if (!preserveAspect || !cover || size.x <= 0 || size.y <= 0) return uv;
    const Vec2 scales = size / sprite->PixelSize();
    // The side with the larger scale is shown whole: a 100 by 100 sprite over 200 by 100 has
    // scales 2 and 1, so its full width and the middle half of its height show.
    const Vec2 shown = scales / std::max(scales.x, scales.y);
    const Vec2 half = uv.Size() * shown / 2.f;
    return Rect::FromCorners(uv.Center() - half, uv.Center() + half);
}

void UiImage::Paint(DrawList& list, Color shade) {
    const Color shown = color * shade;
    const float amount = Clamp01(fillAmount);
    // An image that keeps a picture's proportions has nothing to show until it has a picture.
    if (shown.a <= 0 || amount == 0 || (preserveAspect && !sprite)) return;
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    const Rect uv = sprite ? ShownUv() : kWhole;
    const Rect share = FilledShare(fillMethod, amount);

    list.SetMaterial(&material);
    // A full radial fill needs no fan and takes the branches below, where its share is the whole.
    if (fillMethod == FillMethod::Radial && amount < 1) {
        PaintSector(list, texture, DrawnRect(), uv, shown, amount);
    } else if (sliced && sprite) {
        list.SlicedPicture(*sprite, PartOf(DrawnRect(), share), shown, borderScale);
    } else {
        list.Quad(texture, PartOf(DrawnRect(), share), PartOf(uv, share), shown);
    }
    // Put back so that what is painted next does not take this image's material.
    list.SetMaterial(nullptr);
}
