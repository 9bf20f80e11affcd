#pragma once
// Components that place their object's active children: in a column, a row or a grid. Children keep their own sizes
// unless the options say otherwise; a Text that fits itself, or a nested group, is laid out first.
//
//   panel->Add<VerticalLayout>(LayoutOptions{.spacing = 6, .padding = 12, .stretch = true, .fitHeight = true});

#include "engine/text/TextStyle.h"
#include "engine/ui/RectTransform.h"

struct LayoutOptions {
    float spacing = 0;
    Edges padding;
    Align align = Align::Center;
    // The children of a column take its width; those of a row its height.
    bool stretch = false;
    // The group's own rectangle takes the size of its content.
    bool fitWidth = false;
    bool fitHeight = false;
};

class LayoutGroup : public UiComponent, public ILayout {
public:
    const LayoutOptions& Options() const { return options_; }
    void SetOptions(const LayoutOptions& options);

    void OnAttached() override;

protected:
    explicit LayoutGroup(const LayoutOptions& options) : options_(options) {}

    std::vector<Ref<RectTransform>> Items() const;
    // Fits the group to a content of this size, where asked, and returns the space inside the padding.
    Rect FitTo(Vec2 contentSize) const;

private:
    LayoutOptions options_;
};

class LinearLayout : public LayoutGroup {
public:
    void Arrange() override;
    float PreferredWidth() const override;

protected:
    LinearLayout(int axis, const LayoutOptions& options) : LayoutGroup(options), axis_(axis) {}

private:
    float ContentWidth() const;

    int axis_;
};

// From left to right.
class HorizontalLayout final : public LinearLayout {
public:
    explicit HorizontalLayout(const LayoutOptions& options = {}) : LinearLayout(0, options) {}
};

// From top to bottom.
class VerticalLayout final : public LinearLayout {
public:
    explicit VerticalLayout(const LayoutOptions& options = {}) : LinearLayout(1, options) {}
};

// Row by row, each child centred in its cell. With `stretch` the children take the cell's size.
class GridLayout final : public LayoutGroup {
public:
    // With 0 columns, as many as fit the width.
    explicit GridLayout(Vec2 cellSize, const LayoutOptions& options = {}, int columns = 0)
        : LayoutGroup(options), cellSize_(cellSize), columns_(columns) {}

    void Arrange() override;
    float PreferredWidth() const override { return GetRect()->Width(); }

private:
    Vec2 cellSize_;
    int columns_;
};
