/*
 * These tests paint on a board of 180 by 120 pixels with no panel or input around it. The fixture
 * puts the board and its view on one object, and its helpers stand in for the pointer: a press
 * records history and then paints, and a move paints on from where the last one ended. Checks read
 * a copy of the picture, taken after the view's texture has been compared with the board's. The
 * flood fill and the cursor ring are tested on their own.
 */
#include "game/sketch/board/DrawBoard.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"
#include "game/sketch/board/BrushCursorRing.h"
#include "game/sketch/board/Raster.h"
#include "support/EngineTest.h"
#include "support/Jpeg.h"
#include "support/TempFolder.h"

namespace {

using namespace SketchBoard;

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kNothing{};
constexpr Vec2Int kSize{180, 120};
constexpr Vec2 kMiddle{0.5f, 0.5f};

class DrawBoardTest : public EngineTest {
protected:
    DrawBoardTest() {
        const auto object = SceneObject::Create("Canvas");
        view = object->Add<UiImage>();
        board = object->Add<DrawBoard>(kSize);
    }

    // Returns a copy, so a picture kept for comparison is not changed by later strokes. The board
    // must have a texture, which it lacks once its object is inactive.
    Image Picture() const {
        EXPECT_TRUE(view->sprite->texture->OwnedImage() == board->GetTexture2D()) << "the view lags behind";
        return *board->GetTexture2D();
    }
    void Press(Vec2 uv) {
        // Recorded before the dab, so that one undo takes back the whole press.
        board->RecordHistory();
        brush.PutDown(uv);
        board->RenderBrushToBoard(brush, uv);
    }
    void MoveTo(Vec2 uv) {
        board->RenderBrushToBoard(brush, uv);
        // Set only after painting, because until then lastuv still tells where the move began.
        brush.lastuv = uv;
    }
    bool Import(const Image& image) {
        const std::string path = folder.Path() + "/picture.png";
        return image.SavePng(path) && board->ImportImage(path);
    }

    TempFolder folder;
    Ref<UiImage> view;
    Ref<DrawBoard> board;
    // A radius of 12 pixels.
    BrushTip brush{.BrushSize = 0.1f, .brushCol = Colors::kRed};
};

TEST_F(DrawBoardTest, APressLeavesARoundDabThatTheEraserTakesAway) {
    Press({0.5f, 0.25f});
    const Image dab = Picture();
    EXPECT_NEAR(static_cast<double>(std::ranges::count(dab.Pixels(), kRed)), kPi * 12 * 12, 8);
    // The centre is at (90, 30) in pixels. The middle of pixel 101 is 11.5 away and inside the
    // radius, as is that of row 41, while row 42 is 12.5 away and stays empty.
    EXPECT_EQ(dab.At(101, 30), kRed);
    EXPECT_EQ(dab.At(90, 41), kRed);
    EXPECT_EQ(dab.At(90, 42), kNothing);

    brush.ToolMode = DrawToolMode::Eraser;
    Press({0.5f, 0.25f});
    EXPECT_TRUE(Picture() == Image(kSize.x, kSize.y));
}

TEST_F(DrawBoardTest, ALongMoveStopsAStepShortAndTheNextOneJoinsIt) {
    Press({0, 0.5f});
    MoveTo({0.49f, 0.5f});
    // 0.45 is 81 pixels, so that dab reaches to 93. A dab at 0.49, which is 88.2 pixels, would
    // have coloured pixel 94 as well.
    EXPECT_EQ(Picture().At(92, 60), kRed) << "the last dab is at 0.45";
    EXPECT_EQ(Picture().At(94, 60), kNothing);
    MoveTo({1, 0.5f});
    const Image line = Picture();
    // Row 71 runs 11.5 pixels from the path, just inside the radius of 12, so a gap between dabs
    // or between the two moves shows there first.
    for (int x = 0; x < 170; ++x) ASSERT_EQ(line.At(x, 71), kRed) << "a notch at " << x;
}

TEST(Raster, AFillStopsAtDiagonalLinesAndUnlikeColours) {
    Image image(6, 6);
    for (int i = 0; i < 6; ++i) image.At(i, i) = kBlue;
    image.At(5, 0) = {0, 0, 0, 5};
    image.At(4, 0) = {0, 0, 0, 6};
    Raster::FloodFill(image, {3, 1}, kRed);
    EXPECT_EQ(image.At(5, 0), kRed);
    EXPECT_EQ(image.At(4, 0).a, 6);
    // The side holds 5 + 4 + 3 + 2 + 1 = 15 pixels, less the one with alpha 6. A fill that took
    // diagonal steps would slip between the blue pixels and paint 29.
    EXPECT_EQ(std::ranges::count(image.Pixels(), kRed), 14);
}

TEST_F(DrawBoardTest, AFillNearItsToleranceEnds) {
    brush.brushCol = {0, 0, 0, 0.019f};
    board->FillAt(brush, kMiddle);
    EXPECT_EQ(Picture().At(0, 0), kNothing);
    // Unlike the canvas as a colour, but like it once rounded to bytes.
    brush.brushCol = {0, 0, 0, 0.021f};
    // 0.019 * 255 is 4.8 and 0.021 * 255 is 5.4. Both round to 5, yet only the second fill paints,
    // so the colours are compared before rounding.
    board->FillAt(brush, kMiddle);
    EXPECT_TRUE(Picture() == Image(kSize.x, kSize.y, {0, 0, 0, 5}));
}

TEST_F(DrawBoardTest, HistoryKeepsTwelveStepsAndEndsWithTheBoard) {
    Press({0, 0});
    const Image first = Picture();
    // With the first press this makes 13 steps. The oldest is dropped, so undoing ends at the
    // first dab and not at an empty board, and the surplus undo and redo change nothing.
    for (int i = 1; i < 13; ++i) Press({static_cast<float>(i) / 13, 0.5f});
    const Image last = Picture();
    for (int i = 0; i < 13; ++i) board->Undo();
    EXPECT_TRUE(Picture() == first);
    for (int i = 0; i < 13; ++i) board->Redo();
    EXPECT_TRUE(Picture() == last);

    board->ClearWithHistory();
    board->Undo();
    EXPECT_TRUE(Picture() == last);
    Press(kMiddle);
    EXPECT_FALSE(board->CanRedo());

    board->Object()->SetActive(false);
    EXPECT_FALSE(board->CanUndo());
    EXPECT_FALSE(board->GetTexture2D());
}

TEST_F(DrawBoardTest, AnImportIsFittedUprightAndCanBeUndone) {
    for (const int side : {50, 400}) {
        Image square(side, side, kRed);
        square.Paste(Image(side, side / 2, kBlue), 0, 0);
        ASSERT_TRUE(Import(square));
        const Image fitted = Picture();
        // Either size becomes 120 by 120, which leaves (180 - 120) / 2 = 30 empty columns on each
        // side. Row 0 is the bottom, so an upside-down import would swap the two colours.
        EXPECT_EQ(fitted.At(29, 0), kNothing);
        EXPECT_EQ(fitted.At(30, 0), kBlue);
        EXPECT_EQ(fitted.At(149, 119), kRed);
        EXPECT_EQ(fitted.At(150, 119), kNothing);
        board->Undo();
        EXPECT_EQ(Picture().At(30, 0), kNothing);
    }
}

TEST_F(DrawBoardTest, AFullSizePhotographImportsUpright) {
    // Red in its top left quarter, blue elsewhere.
    Image photograph(6000, 4000, kBlue);
    photograph.Paste(Image(3000, 2000, kRed), 0, 2000);
    const std::string jpeg = folder.Path() + "/photograph.jpg", png = folder.Path() + "/photograph.png";
    ASSERT_TRUE(SaveJpeg(photograph, jpeg));
    ASSERT_TRUE(photograph.SavePng(png));
    // JPEG does not keep colours exactly, so near red has to do.
    const auto isRed = [](Pixel pixel) { return pixel.r > 200 && pixel.b < 50; };
    for (const std::string& path : {jpeg, png}) {
        board->ResetBoard();
        ASSERT_TRUE(board->ImportImage(path)) << path;
        const Image fitted = Picture();
        // The picture has the board's shape of 3 to 2 and fills it. One sample lies in each
        // quarter, so a flip or a turn would bring red to another one.
        EXPECT_TRUE(isRed(fitted.At(20, 100))) << path;
        for (const Vec2Int& corner : {Vec2Int(160, 100), Vec2Int(20, 20), Vec2Int(160, 20)})
            EXPECT_FALSE(isRed(fitted.At(corner.x, corner.y))) << path;
    }
}

TEST_F(DrawBoardTest, ABadFileLeavesPictureAndHistoryAlone) {
    Press(kMiddle);
    const Image before = Picture();
    board->ResetBoard();
    // Puts the dab back without a step to undo, so a step recorded by a failed import would show
    // in CanUndo.
    ASSERT_TRUE(board->ImportSprite(Sprite::Create(Texture::FromImage(before))));

    const auto png = before.EncodePng();
    folder.Write("empty.png", "");
    folder.Write("text.png", "no picture");
    folder.Write("cut.png", std::string(png.begin(), png.begin() + std::ssize(png) / 2));
    for (const char* name : {"/empty.png", "/text.png", "/cut.png", "/missing.png", "/"})
        EXPECT_FALSE(board->ImportImage(folder.Path() + name)) << name;
    EXPECT_FALSE(Import(Image(Image::kMaxSide + 1, 1)));
    EXPECT_TRUE(Picture() == before);
    EXPECT_FALSE(board->CanUndo());
}

using CursorRing = EngineTest;

TEST_F(CursorRing, HasTwelveSegmentsAtLeastAndIsADiscWhenThickerThanWide) {
    const auto ring = BrushCursorRing::Create("Ring", nullptr);
    ring->SetRadius(10);
    ring->SetThickness(4);
    // The ring, then a rim around it; four corners a segment.
    const auto corners = [&](int segments) {
        ring->segments = segments;
        DrawList list;
        list.Reset(std::nullopt);
        ring->Paint(list, Colors::kWhite);
        // Copied out, because the list ends with this call.
        return std::vector(list.Vertices().begin(), list.Vertices().end());
    };
    EXPECT_EQ(corners(5).size(), 2 * 12 * 4);
    EXPECT_EQ(corners(64).size(), 2 * 64 * 4);
    // The inner edge is at 10 - 4 = 6.
    EXPECT_NEAR(glm::length(Vec2(corners(64)[3].position)), 6, 1e-4f);

    ring->SetThickness(30);
    const auto disc = corners(12);
    EXPECT_NEAR(glm::length(Vec2(disc[0].position)), 10, 1e-4f);
    // The inner radius stops at 0 instead of going to 10 - 30 = -20, so both inner corners meet in
    // the centre.
    EXPECT_EQ(Vec2(disc[2].position), Vec2(0));
    EXPECT_EQ(Vec2(disc[3].position), Vec2(0));
}

} // namespace
