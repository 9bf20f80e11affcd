/*
 * Keeps a text and its style, and builds the layout from them when it is first needed. A change to
 * the text or to the style through SetStyle drops the layout and tells the derived class; drawing,
 * character cells and the fitted size all go through Layout(), which makes it anew.
 */
#include "engine/text/TextBlock.h"

#include <utility>

#include "engine/core/FramePacing.h"
#include "engine/text/TextPainter.h"

namespace {

// Works on a copy, so that SetStyle can still compare the new style with the old one.
template <class T>
TextStyle With(TextStyle style, T TextStyle::* field, T value) {
    style.*field = value;
    return style;
}

} // namespace

TextBlock::TextBlock(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {}

TextBlock::~TextBlock() = default;

void TextBlock::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void TextBlock::SetStyle(const TextStyle& style) {
    if (std::exchange(style_, style) != style) Invalidate();
}

void TextBlock::SetFontSize(float size) { SetStyle(With(style_, &TextStyle::size, size)); }
void TextBlock::SetAlign(Align align) { SetStyle(With(style_, &TextStyle::align, align)); }
void TextBlock::SetWrap(bool wrap) { SetStyle(With(style_, &TextStyle::wrap, wrap)); }
void TextBlock::SetRichText(bool rich) { SetStyle(With(style_, &TextStyle::rich, rich)); }

// The layout does not depend on the outline, so it is kept and OnTextChanged is not called.
void TextBlock::SetOutline(float width, Color color) {
    style_.outlineWidth = width;
    style_.outlineColor = color;
    FramePacing::Changed();
}

void TextBlock::Invalidate() {
    FramePacing::Changed();
    layout_.reset();
    OnTextChanged();
}

const TextLayout& TextBlock::Layout() const {
    const Vec2 boxSize = TextBox().Size();
    // The box can change without any setter being called, so its size is compared here. A box that
    // only moves keeps its layout, because places count from its corner.
    if (!layout_ || layout_->boxSize != boxSize) layout_ = std::make_unique<TextLayout>(text_, style_, boxSize);
    return *layout_;
}

Vec2 TextBlock::PreferredSize(float maxWidth) const { return TextLayout::Measure(text_, style_, maxWidth); }

float TextBlock::FittedSize() const { return Layout().fontSize; }

std::u32string TextBlock::Characters() const {
    std::u32string codes;
    for (const StyledCharacter& character : RichText::Parse(text_, style_)) codes += character.code;
    return codes;
}

Rect TextBlock::CharacterRect(int index) const {
    const auto& places = Layout().places;
    if (index < 0 || index >= std::ssize(places)) return {};
    const Rect cell = places[index].Cell();
    return Rect::FromCorners(TextBox().Min() + cell.Min(), TextBox().Min() + cell.Max());
}

void TextBlock::DrawText(DrawList& list, Color color, Color shade) const {
    // Text that would be invisible returns before a layout is built for it.
    if (text_.empty() || color.a * shade.a <= 0) return;
    PaintText(list, Layout(), style_, {TextBox().Min(), color, shade, maxVisibleCharacters});
}
