/*
 * Arranges a group's children. Arrange runs from RectTransform::ArrangeIfDirty: it unstretches the
 * items, works out a content size, lets FitTo resize the group around it, and only then places
 * each item in the space inside the padding. Changed options only mark the layout dirty and take
 * effect when it next runs.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Lists.h"

namespace {

// An object's position is that of its pivot: a 100 by 40 item with a centred pivot and its corner
// at (10, 20) goes to (60, 40).
void PutCorner(const RectTransform& item, Vec2 bottomLeft) {
    const Vec2 pivot = bottomLeft + item.Pivot() * item.Size();
    item.Object()->SetLocalPosition(Vec3(pivot, item.Object()->LocalPosition().z));
}

// A child that stretched with the group would feed back into the group's own size.
void Unstretch(RectTransform& item) {
    if (item.IsStretched()) item.Place({.pivot = item.Pivot(), .sizeDelta = item.Size()});
}

// The bottom left corner of a box of that size, aligned in `space`.
Vec2 Aligned(Rect space, Vec2 size, Align align) {
    return space.Min() + (space.Size() - size) * Vec2(AlignX(align), AlignY(align));
}

float Gaps(int count, float spacing) { return static_cast<float>(std::max(count - 1, 0)) * spacing; }

} // namespace

void LayoutGroup::SetOptions(const LayoutOptions& options) {
    options_ = options;
    GetRect()->MarkLayoutDirty();
}

void LayoutGroup::OnAttached() {
    UiComponent::OnAttached();
    GetRect()->SetLayout(this);
}

std::vector<Ref<RectTransform>> LayoutGroup::Items() const {
    std::vector<Ref<RectTransform>> items;
    for (const auto& child : Object()->ChildList()) {
        const Ref<RectTransform> rect = child->Get<RectTransform>();
        if (rect && !rect->ignoreLayout && child->IsActiveSelf() && !child->IsDoomed()) items.push_back(rect);
    }
    return items;
}

Rect LayoutGroup::FitTo(Vec2 contentSize) const {
    const Edges& padding = options_.padding;
    const Vec2 needed = contentSize + padding.Total();
    RectTransform& rect = *GetRect();
    // Resizing comes before LocalRect is read, so the returned space belongs to the new size.
    rect.SetSize({options_.fitWidth ? needed.x : rect.Width(), options_.fitHeight ? needed.y : rect.Height()});
    return Rect::FromCorners(rect.LocalRect().Min() + Vec2(padding.left, padding.bottom),
                             rect.LocalRect().Max() - Vec2(padding.right, padding.top));
}

float LinearLayout::ContentWidth() const {
    const auto items = Items();
    float widest = 0;
    float sum = Gaps(Count(items), Options().spacing);
    for (const auto& item : items) {
        // In a stretching column a nested layout's current width is what the column last gave it,
        // so its preferred width is asked for instead; otherwise the column could not shrink
        // again.
        const bool flexible = axis_ == 1 && Options().stretch && item->GetLayout();
        if (!flexible) item->ArrangeIfDirty();
        const float width = flexible ? item->GetLayout()->PreferredWidth() : item->Width();
        widest = std::max(widest, width);
        sum += width;
    }
    return axis_ == 0 ? sum : widest;
}

float LinearLayout::PreferredWidth() const { return ContentWidth() + Options().padding.Total().x; }

void LinearLayout::Arrange() {
    const LayoutOptions& options = Options();
    const auto items = Items();
    const bool column = axis_ == 1;
    const int across = 1 - axis_;
    for (const auto& item : items) Unstretch(*item);

    // Widths come first, because the height of a text follows from its width.
    const float innerWidth = options.fitWidth ? ContentWidth() : GetRect()->Width() - options.padding.Total().x;
    Vec2 content(0);
    content[axis_] = Gaps(Count(items), options.spacing);
    for (const auto& item : items) {
        if (column && options.stretch) item->SetWidth(innerWidth);
        item->ArrangeIfDirty();
        content[axis_] += item->Size()[axis_];
        content[across] = std::max(content[across], item->Size()[across]);
    }

    const Rect space = FitTo(content);
    // A column is filled downwards from the top of its content. Heights of 30 and 20 with a
    // spacing of 6 make 56; with the bottom at 0, the corners land at 26 and 0.
    float pen = Aligned(space, content, options.align)[axis_] + (column ? content.y : 0);
    for (const auto& item : items) {
        // A row's height is settled only by FitTo, so its items stretch here and are arranged once
        // more.
        if (!column && options.stretch) item->SetHeight(space.height);
        item->ArrangeIfDirty();
        Vec2 corner = Aligned(space, item->Size(), options.align);
        corner[axis_] = column ? pen - item->Height() : pen;
        PutCorner(*item, corner);
        pen += (item->Size()[axis_] + options.spacing) * (column ? -1.f : 1.f);
    }
}

void GridLayout::Arrange() {
    constexpr float kRoundingSlack = 0.01f;
    const LayoutOptions& options = Options();
    const auto items = Items();
    const Vec2 pitch = cellSize_ + options.spacing;
    // The last column needs no gap after it, so one spacing is added: cells of 50 with a spacing
    // of 10 fit three times into 170, as 180 / 60. The slack keeps a rounding error from losing a
    // column.
    const float room = GetRect()->Width() - options.padding.Total().x + options.spacing + kRoundingSlack;
    const int columns = columns_ > 0 ? columns_ : std::max(FloorToInt(room / pitch.x), 1);
    const int rows = (Count(items) + columns - 1) / columns;
    for (const auto& item : items) Unstretch(*item);

    // Without items the subtracted spacing would make this negative, hence the lower bound of
    // zero.
    const Vec2 content = glm::max(Vec2(std::min(columns, Count(items)), rows) * pitch - options.spacing, Vec2(0));
    const Vec2 origin = Aligned(FitTo(content), content, options.align);
    for (int index = 0; index < Count(items); ++index) {
        RectTransform& item = *items[index];
        if (options.stretch) item.SetSize(cellSize_);
        item.ArrangeIfDirty();
        // Rows count from the bottom because y points up: of 7 items in 3 columns, index 4 gets
        // cell (1, 1) and index 0 gets (0, 2).
        const Vec2Int cell(index % columns, rows - 1 - index / columns);
        PutCorner(item, origin + Vec2(cell) * pitch + (cellSize_ - item.Size()) / 2.f);
    }
}
