#pragma once
// A rich text in a box: what the interface's Text and the 3-D WorldText share. It owns its layout, which is made only
// when somebody measures or draws the text, and kept until the text, style or box changes.
//
// Tags: <color=#rrggbb[aa]>, <alpha=#aa>, <size=14>, <size=125%>, <size=+2>, <b>, <i>, <u>, <s>, <rainb> (shifting
// hues), <br>, and <sprite=Image/UI/Sun>, a picture that counts as one character. Anything else between angle brackets
// is shown as written.

#include <limits>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/text/TextStyle.h"

class DrawList;
struct TextLayout;

class TextBlock {
public:
    static constexpr int kAllCharacters = std::numeric_limits<int>::max();
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetAlign(Align align);
    void SetWrap(bool wrap);
    void SetRichText(bool rich);
    void SetOutline(float width, Color color);

    // The size that the whole text needs at its full font size when lines break at `maxWidth`.
    Vec2 PreferredSize(float maxWidth = kNoLimit) const;
    // The font size after shrinking to fit.
    float FittedSize() const;
    // The code points that are shown, tags left out. Character indices count these.
    std::u32string Characters() const;
    // A character's cell in the object's own space; empty for an index out of range.
    Rect CharacterRect(int index) const;

    // Only this many characters are drawn; the layout stays that of the whole text.
    int maxVisibleCharacters = kAllCharacters;

protected:
    TextBlock(std::string text, const TextStyle& style);
    virtual ~TextBlock();

    virtual Rect TextBox() const = 0;
    virtual void OnTextChanged() {}
    // `color` is for the characters that no tag colours; `shade` multiplies them all.
    void DrawText(DrawList& list, Color color, Color shade) const;

private:
    const TextLayout& Layout() const;
    void Invalidate();

    std::string text_;
    TextStyle style_;
    mutable std::unique_ptr<TextLayout> layout_;
};
