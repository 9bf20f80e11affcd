#pragma once
// Rich text on a canvas, in its object's rectangle. It takes no pointer hits unless `raycastTarget` is set.

#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"

class Text : public Graphic, public TextBlock, public ILayout {
public:
    explicit Text(std::string text = "", const TextStyle& style = {});

    // From now on the rectangle is as high as the text needs at its width.
    void FitHeight();
    // From now on the rectangle is as large as the text, which wraps at `maxWidth`.
    void FitSize(float maxWidth = kNoLimit);

    void Paint(DrawList& list, Color shade) override;
    void Arrange() override;
    float PreferredWidth() const override;

private:
    Rect TextBox() const override { return GetRect()->LocalRect(); }
    void OnTextChanged() override;

    bool fitsWidth_ = false;
    float maxWidth_ = kNoLimit;
};
