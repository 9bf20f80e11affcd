/*
 * Breaks styled characters into lines and gives each one a pen position in the box. LineBreaker
 * measures the characters once, in ems, and can then break them again for any width; the
 * constructor uses this to shrink the font until the text fits. Only after that are ems turned
 * into the box's units and the lines placed from the top down. Measure takes the same path without
 * the shrinking and placing.
 */
#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <limits>

#include "engine/text/Font.h"

namespace {

// No width exceeds it, so only newlines end a line.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
constexpr float kPictureAdvance = 1.2f;
// In ems. A text given exactly its measured width must not wrap through rounding.
constexpr float kTolerance = 0.002f;
// The blank above the first line and below the last may stick out of the box.
constexpr float kBlankHeight = 0.25f;
// Sizes tried from 20 are 20, 19, 18.05 and so on.
constexpr float kShrinkStep = 0.95f;
constexpr std::u32string_view kNeverStartALine = U"，。、！？；：）》」』】”’…,.!?;:)%";

bool IsBlank(char32_t code) { return code <= U' '; }

float AdvanceOf(const StyledCharacter& character) {
    // Tested first, since a picture's code would otherwise be looked up in the font.
    if (!character.picture.empty()) return kPictureAdvance * character.scale;
    if (character.code == U'\t') return character.scale;
    // Control characters, the newline among them, keep their place in the text but take no width.
    return character.code < U' ' ? 0 : Font::Advance(character.code) * character.scale;
}

// Lengths here are in ems of the base font size.
struct Line {
    // The end is one past the last character and takes in the newline or blanks that close the
    // line.
    std::size_t begin = 0, end = 0;
    float width = 0;
    float scale = 0;
};

class LineBreaker {
public:
    LineBreaker(const std::vector<StyledCharacter>& characters, float lineSpacing)
        : characters_(characters), breaks_(characters.size()), lineSpacing_(lineSpacing) {
        // Sets up the line breaking library once, when the first breaker is made.
        [[maybe_unused]] static const bool ready = (init_linebreak(), true);
        std::vector<utf32_t> codes;
        for (const StyledCharacter& character : characters) {
            // A picture breaks like a Chinese character, so a line may end on either side of it.
            codes.push_back(character.picture.empty() ? character.code : U'字');
            advances.push_back(AdvanceOf(character));
        }
        if (!codes.empty()) set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks_.data());
    }

    void Break(float maxWidth) {
        lines.clear();
        extent = Vec2(0);
        // Each line holds at least one character, so this always moves on. An empty text has no
        // lines and no extent, and a newline at the very end opens no further line.
        for (std::size_t begin = 0; begin < characters_.size(); begin = lines.back().end) {
            lines.push_back(Measure(begin, EndOfLine(begin, maxWidth)));
            extent.x = std::max(extent.x, lines.back().width);
            extent.y += HeightOf(lines.back());
        }
    }

    float HeightOf(const Line& line) const {
        // Extra spacing belongs to the lines after the first: at scale 1 and spacing 1.5 the
        // heights are 1.27 and then 1.905.
        return (TextLayout::kAscent + TextLayout::kDescent) * line.scale * (line.begin == 0 ? 1 : lineSpacing_);
    }

    std::vector<float> advances;
    std::vector<Line> lines;
    Vec2 extent{0};

private:
    bool MayStartLine(std::size_t index) const {
        return kNeverStartALine.find(characters_[index].code) == std::u32string_view::npos;
    }

    // Prefers the last break between words, then the last place inside a word. With advances of 1
    // and a width of 4, "ab cde" overflows at 'd' and ends after the space. If the first character
    // alone is too wide, the search goes on until a later one may start a line.
    std::size_t EndOfLine(std::size_t begin, float maxWidth) const {
        std::size_t betweenWords = begin;
        std::size_t insideWord = begin;
        float width = 0;
        for (std::size_t i = begin; i < characters_.size(); ++i) {
            if (characters_[i].code == U'\n') return i + 1;
            if (i > begin && MayStartLine(i)) {
                insideWord = i;
                // The library's codes put a forced break below an allowed one, so this accepts
                // both.
                if (breaks_[i - 1] <= LINEBREAK_ALLOWBREAK) betweenWords = i;
            }
            width += advances[i];
            // Blanks may hang over the edge; they do not push a word to the next line.
            if (width <= maxWidth + kTolerance || IsBlank(characters_[i].code)) continue;
            if (betweenWords > begin) return betweenWords;
            if (insideWord > begin) return insideWord;
        }
        return characters_.size();
    }

    Line Measure(std::size_t begin, std::size_t end) const {
        Line line{begin, end};
        float pen = 0;
        for (std::size_t i = begin; i < end; ++i) {
            pen += advances[i];
            // Blanks at the end are left out, so that they do not shift centred or right-aligned
            // lines.
            if (!IsBlank(characters_[i].code)) line.width = pen;
            line.scale = std::max(line.scale, characters_[i].scale);
        }
        return line;
    }

    const std::vector<StyledCharacter>& characters_;
    // The kind of break after each character.
    std::vector<char> breaks_;
    float lineSpacing_;
};

} // namespace

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    const std::vector<StyledCharacter> characters = RichText::Parse(text, style);
    LineBreaker breaker(characters, style.lineSpacing);
    breaker.Break(style.wrap && maxWidth > 0 ? maxWidth / style.size : kUnbounded);
    return breaker.extent * style.size;
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 boxSize)
    : characters(RichText::Parse(text, style)), boxSize(boxSize), fontSize(style.size) {
    LineBreaker breaker(characters, style.lineSpacing);
    const bool bounded = boxSize.x > 0;
    // A smaller font makes the same box wider in ems: 280 units are 10 ems at size 28 and 10.53 at
    // 26.6. The lines are therefore broken again on each pass. It ends when the text fits or the
    // smallest size has been tried.
    while (true) {
        const Vec2 room = boxSize / fontSize;
        breaker.Break(style.wrap && bounded ? room.x : kUnbounded);
        const bool fits = breaker.extent.x <= room.x + kTolerance && breaker.extent.y <= room.y + kBlankHeight;
        if (fits || !bounded || style.minSize <= 0 || fontSize <= style.minSize) break;
        fontSize = std::max(fontSize * kShrinkStep, style.minSize);
    }

    const float height = breaker.extent.y * fontSize;
    // Starts at the top edge of the text and steps down line by line. In a box of 100, a text 60
    // high at an AlignY of 0.5 starts at 40 * 0.5 + 60 = 80.
    float bottom = (boxSize.y - height) * AlignY(style.align) + height;
    for (const Line& line : breaker.lines) {
        bottom -= breaker.HeightOf(line) * fontSize;
        // The largest character of the line sets the baseline, which all its characters share.
        Vec2 pen((boxSize.x - line.width * fontSize) * AlignX(style.align), bottom + kDescent * line.scale * fontSize);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // Blanks and newlines get places too, so places and characters share their indices;
            // PaintText relies on that.
            places.push_back({pen, breaker.advances[i] * fontSize, characters[i].scale * fontSize});
            pen.x += places.back().advance;
        }
    }
}
