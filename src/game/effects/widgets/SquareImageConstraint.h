#pragma once
// Keeps its rectangle as high as it is wide. It acts as the rectangle's layout, so it runs after each change of size.

#include "engine/ui/RectTransform.h"

class SquareImageConstraint final : public UiComponent, public ILayout {
public:
    void OnEnable() override {
        GetRect()->SetLayout(this);
        GetRect()->ArrangeIfDirty();
    }
    void OnDisable() override {
        if (GetRect()) GetRect()->SetLayout(nullptr);
    }
    void Arrange() override {
        if (GetRect()->Width() > 0) GetRect()->SetHeight(GetRect()->Width());
    }
    float PreferredWidth() const override { return GetRect()->Width(); }
};
