/*
 * Places boxes on a canvas, changes the window, the texts or the children, and compares the
 * resulting rectangles after a frame. Rectangles are given as left, bottom, width and height in
 * canvas units, with y pointing up. The window size is shared state, so a test that changes it
 * ends with Screen::Reset().
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTexture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "support/EngineTest.h"

namespace {

class LayoutTest : public EngineTest {
protected:
    static Ref<RectTransform> Box(const Ref<Component>& parent, const Placement& placement) {
        return RectTransform::Create("Box", parent->Object(), placement);
    }
    Ref<Canvas> canvas = Canvas::Create("Canvas");
};

TEST_F(LayoutTest, AnchorsFollowTheWindowAndNotTheCanvasOwner) {
    const auto owner = SceneObject::Create("Room");
    canvas = Canvas::Create("Owned", 0, owner);
    const auto corner = Box(canvas, At(Anchor::kTopRight, {-10, -10}, {100, 50}));
    const auto inner = Box(corner, Fill({1, 2, 3, 4}));
    // The canvas is 800 by 450, so the corner box starts at (690, 390). The insets are left, top,
    // right and bottom: x is 690 + 1, y is 390 + 4, and the size is 100 - 1 - 3 by 50 - 2 - 4.
    EXPECT_EQ(inner->CanvasRect(), (Rect{691, 394, 96, 44}));
    Screen::SetSize({1600, 1200});
    owner->SetPosition({5, 6, 7});
    Step();
    // The canvas stays 800 wide and grows to 600 high in a 4:3 window, which lifts the box by 150.
    // Moving the owner has no effect.
    EXPECT_EQ(inner->CanvasRect(), (Rect{691, 544, 96, 44}));
    Screen::Reset();
}

TEST_F(LayoutTest, ACanvasDrawnIntoATextureKeepsTheTexturesShapeInAWindowOfAnyShape) {
    const auto screen = Canvas::Create("Screen");
    const auto corner = Box(screen, At(Anchor::kTopRight, {-10, -10}, {100, 50}));
    corner->Object()->Add<UiImage>();
    const auto texture = screen->Object()->Add<CanvasTexture>(Vec2Int{960, 540});
    // Just inside the corner's bottom left on the 16:9 texture; outside it were the canvas laid out for the window.
    const Vec2 nearCorner(0.875f, 0.88f);
    for (const Vec2Int& window : {Screen::kDefaultSize, Vec2Int{1024, 768}, Vec2Int{2560, 1080}}) {
        Screen::SetSize(window);
        Step();
        EXPECT_THAT(texture->ElementsAt(nearCorner), testing::Contains(corner->Object())) << window.x;
        EXPECT_EQ(corner->Size(), Vec2(100, 50));
    }
    Screen::Reset();
}

TEST_F(LayoutTest, AFittedColumnFollowsItsTextsAndItsActiveChildren) {
    const auto column = Box(canvas, At(Anchor::kBottomLeft, {0, 0}, {1, 1}));
    column->Object()->Add<VerticalLayout>(
        LayoutOptions{.spacing = 2, .padding = 5, .stretch = true, .fitWidth = true, .fitHeight = true});
    const auto text = Box(column, Fill())->Object()->Add<Text>("一二三", TextStyle{.size = 10});
    text->FitSize(50);
    const auto footer = Box(column, Sized(10, 20));
    Step();
    // The line height depends on the font, so it is measured and not written down.
    const float line = text->GetRect()->Height();
    // Three characters of 10 make the column's content 30 wide, and the footer is stretched from
    // 10 to that.
    EXPECT_EQ(footer->CanvasRect(), (Rect{5, 5, 30, 20}));
    EXPECT_NEAR(column->Height(), line + 32, 1e-3);

    text->SetText("一二三四五六七");
    footer->Object()->Destroy();
    Step();
    // Seven characters need 70 but may take 50, so they wrap into two lines; 50 plus twice the
    // padding is 60. Without the footer its spacing is gone too.
    EXPECT_NEAR(column->Width(), 60, 1e-3);
    EXPECT_NEAR(column->Height(), 2 * line + 10, 1e-3);
}

TEST_F(LayoutTest, AGridWrapsToItsWidthAndFollowsAReordering) {
    const auto grid = Box(canvas, At(Anchor::kBottomLeft, {0, 0}, {70, 0}));
    grid->Object()->Add<GridLayout>(Vec2(30, 20), LayoutOptions{.spacing = 10, .stretch = true, .fitHeight = true});
    const std::array cells{Box(grid, Fill()), Box(grid, Fill()), Box(grid, Fill())};
    Step();
    // Two cells and a gap fill the width of 70 exactly, so the third cell wraps and the first row
    // lies at y 30.
    EXPECT_EQ(cells[1]->CanvasRect(), (Rect{40, 30, 30, 20}));
    cells[0]->Object()->SetAsLastSibling();
    Step();
    EXPECT_EQ(cells[0]->CanvasRect(), (Rect{0, 0, 30, 20}));
}

} // namespace
