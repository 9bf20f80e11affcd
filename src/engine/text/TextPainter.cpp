/*
 * Turns a finished layout into draw calls. It walks the visible characters once, drawing rules and
 * pictures straight away and gathering glyphs into batches by page and weight, which are sent to
 * the list after the walk. Glyph quads come from the atlas in ems and are scaled and moved to each
 * character's place. Colour is settled for each character, while weight and outline hold for a
 * whole batch.
 */
#include "engine/text/TextPainter.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"

namespace {

// In texels. The typeface's own strokes are too fine for small text on textured paper.
constexpr float kRegularWeight = 0.45f;
// Bold only thickens the same glyphs when they are drawn, so it does not change the layout.
constexpr float kBoldWeight = 1.4f;
// In ems.
constexpr float kItalicSlope = 0.2f;
constexpr float kRuleThickness = 0.07f;
// Measured from the baseline, so a negative height lies below it.
constexpr float kUnderlineHeight = -0.2f;
constexpr float kStrikeHeight = 0.33f;

// Hues of middling brightness, which read on paper and on dark panels alike.
Color Rainbow(std::size_t index) {
    // Each channel swings between 0.22 and 0.74.
    constexpr float kRadiansPerSecond = 2.2f, kRadiansPerCharacter = 0.8f, kMiddle = 0.48f, kSwing = 0.26f;
    // The clock is wrapped to one turn before it becomes a float, which would lose the fine steps
    // of a large number. Subtracting it makes the hues travel towards later characters.
    const float phase = static_cast<float>(index) * kRadiansPerCharacter -
                        static_cast<float>(std::fmod(Time::RealNow() * kRadiansPerSecond, 2 * kPi));
    const auto channel = [phase](float third) { return kMiddle + kSwing * std::cos(phase - third * 2 * kPi / 3); };
    return {channel(0), channel(1), channel(2)};
}

// A picture's white wins over the rainbow, which wins over a colour tag, which wins over the
// paint. The paint's alpha is first set to 1 because it is multiplied in below for every
// character; otherwise untagged text would fade twice.
Color ColorOf(const StyledCharacter& character, std::size_t index, const TextPaint& paint) {
    Color color = character.color.value_or(paint.color.WithAlpha(1));
    if (character.rainbow) color = Rainbow(index);
    if (!character.picture.empty()) color = Colors::kWhite;
    return color.WithAlpha(color.a * paint.color.a * character.alpha) * paint.shade;
}

void PaintPicture(DrawList& list, const std::string& name, const TextLayout::Place& place, Color color) {
    const Shared<Sprite> sprite = Sprite::Find(name);
    // A picture that is not found leaves its gap in the line.
    if (!sprite) return;
    const Vec2 pixels = sprite->PixelSize();
    // The longer side fills the advance and the shape is kept: 64 by 32 pixels at an advance of 24
    // are drawn 24 by 12.
    const Vec2 half = pixels * (place.advance / std::max(pixels.x, pixels.y) / 2);
    const Vec2 center = place.Cell().Center();
    list.Picture(*sprite, Rect::FromCorners(center - half, center + half), color);
}

void PaintRule(DrawList& list, const TextLayout::Place& place, float height, Color color) {
    // As wide as the advance, so the rules of neighbouring characters meet.
    const Rect rule{place.pen.x, place.pen.y + height * place.size, place.advance, kRuleThickness * place.size};
    list.Quad(nullptr, rule, {0, 0, 1, 1}, color);
}

GlyphQuad QuadOf(const AtlasGlyph& glyph, const TextLayout::Place& place, Color color, bool italic) {
    Rect rect = Rect::FromCorners(place.pen + glyph.rect.Min() * place.size, place.pen + glyph.rect.Max() * place.size);
    const float slope = italic ? kItalicSlope : 0;
    // Slants about the baseline. A bottom edge 10 below it moves 2 to the left, and a quad 50 high
    // leans 10 further at its top.
    rect.x += (rect.y - place.pen.y) * slope;
    return {rect, glyph.uv, color, rect.height * slope};
}

struct Batch {
    const Texture* page;
    bool bold;
    std::vector<GlyphQuad> quads;
};

// Use the reference before the next call, since adding a batch may move the others.
Batch& BatchFor(std::vector<Batch>& batches, const Texture* page, bool bold) {
    for (Batch& batch : batches) {
        if (batch.page == page && batch.bold == bold) return batch;
    }
    return batches.emplace_back(Batch{page, bold});
}

} // namespace

void PaintText(DrawList& list, const TextLayout& layout, const TextStyle& style, const TextPaint& paint) {
    std::vector<Batch> batches;
    // A negative count becomes 0 before the cast, which would turn it into a huge number.
    const auto count = std::min(layout.places.size(), static_cast<std::size_t>(std::max(paint.visibleCharacters, 0)));
    for (std::size_t i = 0; i < count; ++i) {
        const StyledCharacter& character = layout.characters[i];
        TextLayout::Place place = layout.places[i];
        place.pen += paint.origin;
        const Color color = ColorOf(character, i, paint);
        // Comes before the test for blanks, so that a line runs on under spaces.
        if (character.underline) PaintRule(list, place, kUnderlineHeight, color);
        if (character.struck) PaintRule(list, place, kStrikeHeight, color);
        if (!character.picture.empty()) {
            PaintPicture(list, character.picture, place, color);
        } else if (character.code > U' ') {
            const AtlasGlyph& glyph = Font::Glyph(character.code);
            // A glyph still waiting for its turn in the atlas is skipped, but the others keep
            // their places.
            if (!glyph.page) continue;
            BatchFor(batches, glyph.page, character.bold)
                .quads.push_back(QuadOf(glyph, place, color, character.italic));
        }
    }
    for (const Batch& batch : batches) {
        // With a spread of 8, the outline can reach 5.55 texels at the regular weight and 4.6 in
        // bold. A width of 0.1 em asks for 5.6, so it is cut slightly in both.
        const float weight = batch.bold ? kBoldWeight : kRegularWeight;
        // The field must still have a slope at the outline's outer edge, or the whole quad would fill.
        const float outline = std::min(style.outlineWidth * Font::kTexelsPerEm, Font::kSpreadTexels - weight - 2);
        list.Glyphs(*batch.page, batch.quads, {Font::kSpreadTexels, weight, outline, style.outlineColor});
    }
}
