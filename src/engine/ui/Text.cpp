/*
 * Serves as its own rectangle's layout: FitHeight or FitSize registers it, a changed text marks
 * the layout dirty, and Arrange measures the text again.
 */
#include "engine/ui/Text.h"

Text::Text(std::string text, const TextStyle& style) : TextBlock(std::move(text), style) { raycastTarget = false; }

void Text::FitHeight() {
    fitsWidth_ = false;
    GetRect()->SetLayout(this);
}

void Text::FitSize(float maxWidth) {
    fitsWidth_ = true;
    maxWidth_ = maxWidth;
    GetRect()->SetLayout(this);
}

void Text::Paint(DrawList& list, Color shade) { DrawText(list, color, shade); }

void Text::Arrange() {
    if (fitsWidth_) {
        GetRect()->SetSize(PreferredSize(maxWidth_));
    } else {
        GetRect()->SetHeight(PreferredSize(GetRect()->Width()).y);
    }
}

float Text::PreferredWidth() const { return PreferredSize(maxWidth_).x; }

void Text::OnTextChanged() {
    // The text may change while there is no rectangle to mark.
    if (GetRect()) GetRect()->MarkLayoutDirty();
}
