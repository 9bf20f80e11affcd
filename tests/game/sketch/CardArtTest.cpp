// The art database and the selector over it.

#include <filesystem>

#include "drive/Sketching.h"
#include "engine/assets/Base64.h"
#include "engine/assets/Files.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/cards/CardDriver.h"
#include "game/cards/CardFactory.h"
#include "game/effects/PopTextPanel.h"
#include "game/services/input/MyInput.h"
#include "game/services/saves/SaveUtils.h"
#include "game/sketch/CustomCardArtDatabase.h"
#include "game/sketch/DrawBroadPanel.h"
#include "game/sketch/board/DrawBoard.h"
#include "support/GameTest.h"

namespace {

using Database = CustomCardArtDatabase;
using testing::ElementsAre;

// The files written by hand below refer to this card as 0 in a bucket but by name among the
// default indices.
constexpr CardType kType = CardType::Sunflower;

// These paintings are told apart by their widths.
Image Painting(int width) { return {width, 2, {200, 0, 0, 255}}; }
// A width of 0 means that there is no sprite, which is how the tests recognise a card without a
// custom default.
int WidthOf(const Shared<Sprite>& sprite) { return sprite ? sprite->texture->Width() : 0; }

class CardArt : public GameTest {
protected:
    static std::string Path() { return SaveUtils::GetFilePath(Database::SaveFileName); }
    static void Add(std::initializer_list<int> widths) {
        for (const int width : widths) Database::AddCandidate(kType, Painting(width));
    }
    // Looks the sprite up anew on each call, so the index refers to the list as it stands after
    // earlier removals.
    static Shared<Sprite> Nth(int index) { return Database::GetSprites(kType).at(index); }
    static int DefaultWidth() { return WidthOf(Database::GetDefaultSprite(kType)); }
    static std::vector<int> Widths() {
        std::vector<int> widths;
        for (const auto& sprite : Database::GetSprites(kType)) widths.push_back(WidthOf(sprite));
        return widths;
    }
    // Clicks, and gives the newest notice.
    std::string Use(std::string_view name) {
        game.Click(name);
        // Notices are added at the end of the panel, so the last child is the newest.
        return PopTextPanel::Instance()->Object()->Children().back()->GetInChildren<Text>()->GetText();
    }
};

TEST_F(CardArt, TheDefaultFollowsItsPaintingThroughRemovalsAndRestarts) {
    Add({1, 2, 3, 4});
    // Adding paintings to the database does not choose a default by itself.
    EXPECT_EQ(DefaultWidth(), 0);
    // The default is the painting of width 3. Removing width 4 leaves it at place 2, removing
    // width 1 shifts it to place 1, and the replacement there makes it width 7.
    ASSERT_TRUE(Database::SetCurrentIndex(kType, Nth(2)));
    Database::RemoveCandidate(kType, Nth(3));
    Database::RemoveCandidate(kType, Nth(0));
    Database::ReplaceCandidate(kType, Nth(1), Painting(7));
    game.Restart();
    EXPECT_THAT(Widths(), ElementsAre(2, 7));
    EXPECT_EQ(WidthOf(CardFactory::CreateCardData(kType)->GetDisplayArtSprite()), 7);

    Database::RemoveCandidate(kType, Nth(1));
    // Removing the default leaves the card without one; the neighbour does not take its place.
    EXPECT_EQ(DefaultWidth(), 0);
    Database::RemoveCandidate(kType, Nth(0));
    // With its last painting gone, the card's whole bucket disappears from the file.
    EXPECT_THAT(Files::Read(Path()), testing::Not(testing::HasSubstr("CardType")));
}

TEST_F(CardArt, BrokenPartsOfTheFileAreDropped) {
    const auto entry = [](int width) {
        return R"({"PngData": ")" + Base64::Encode(Painting(width).EncodePng()) + "\"}";
    };
    const auto load = [&](int defaultIndex) {
        // The file mixes null buckets and entries, an empty picture, one that cannot be decoded, a
        // card listed more than once and an unknown card name. Loading has to keep what is usable.
        Files::Replace(Path(), fmt::format(R"({{"Buckets": [null, {{"CardType": 0, "Entries": [{}]}},
            {{"CardType": 0, "Entries": [null, {{"PngData": ""}}, {}, {{"PngData": "AAAA"}}]}}, {{"CardType": 0}}],
            "DefaultIndices": {{"Podslinger": 0, "NoSuchCard": 0, "Sunflower": {}}}}})",
                                           entry(1), entry(2), defaultIndex));
        Database::LoadCustomCardArt();
        return DefaultWidth();
    };
    // Of the two filled buckets for the card, the later one wins. Its null and empty entries drop
    // out before the index is applied, which puts width 2 at place 0.
    EXPECT_EQ(load(0), 2);
    EXPECT_THAT(Widths(), ElementsAre(2));
    // The undecodable entry still holds place 1 when the index is read, so the default points at
    // it and is dropped.
    EXPECT_EQ(load(1), 0) << "no picture";
    EXPECT_EQ(load(2), 0) << "out of range";
    // The file gave this card a default but no paintings, so loading discarded the default and
    // nothing is left to clear.
    EXPECT_FALSE(Database::ClearCurrentIndex(CardType::Podslinger));
}

// Each painting keeps a sprite of its own, which names it, over a picture decoded once for all that are alike, and
// only as large as a card shows it.
TEST_F(CardArt, PaintingsAlikeShareOnePictureButKeepTheirPlaces) {
    const Vec2Int board = SketchBoard::DrawBoard::kSize;
    const std::string entry = R"({"PngData": ")" + Base64::Encode(Image(board.x, board.y).EncodePng()) + "\"}";
    // The same entry is written twice, with the second as the default, so the two can be told
    // apart only by place.
    Files::Replace(Path(), fmt::format(R"({{"Buckets": [{{"CardType": 0, "Entries": [{0}, {0}]}}],
        "DefaultIndices": {{"Sunflower": 1}}}})",
                                       entry));
    Database::LoadCustomCardArt();
    ASSERT_NE(Nth(0), Nth(1));
    EXPECT_EQ(Nth(0)->texture.get(), Nth(1)->texture.get());
    EXPECT_EQ(Nth(0)->texture->Size(), Game::Cards::CardData::kPaintingShownSize);
    // Callers name a painting by its sprite, not by its picture. Sharing the sprite as well would
    // make the two copies indistinguishable.
    EXPECT_EQ(Database::GetDefaultSprite(kType), Nth(1));

    // Removing the first copy moves the default from place 1 to place 0.
    Database::RemoveCandidate(kType, Nth(0));
    EXPECT_EQ(Database::GetDefaultSprite(kType), Nth(0)) << "the default kept its painting";
}

// Every painting is kept in memory as its PNG, so the file's size is what the paintings cost. Eleven of noise at the
// board's size, the worst that it paints, fill the file; the gallery takes no more of those, but still a usual one, and
// the full file is read again whole.
TEST_F(CardArt, TheGalleryTakesNoPaintingThatWouldMakeTheFileTooLargeToRead) {
    const Vec2Int board = SketchBoard::DrawBoard::kSize;
    // The fixed seed gives the same noise, and so the same file size, on each run.
    RandomGenerator random(5);
    Image noise(board.x, board.y);
    // Random bits in all four channels leave PNG almost nothing to compress, which makes the entry
    // as large as possible.
    for (Pixel& pixel : noise.Pixels()) pixel = std::bit_cast<Pixel>(static_cast<std::uint32_t>(random.Next()));
    const std::string entry = R"({"PngData": ")" + Base64::Encode(noise.EncodePng()) + "\"}";
    std::string entries = entry;
    for (int copy = 1; copy < 11; ++copy) entries += ", " + entry;
    const std::string full =
        fmt::format(R"({{"Buckets": [{{"CardType": 0, "Entries": [{}]}}], "DefaultIndices": {{}}}})", entries);
    Files::Replace(Path(), full);
    Database::LoadCustomCardArt();
    // The limit is on the whole file, so a card with no paintings of its own is refused as well.
    EXPECT_FALSE(Database::AddCandidate(CardType::Podslinger, noise));
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::StartsWith("The paintings are full")));
    // The refusal happens before anything is written, so the file is unchanged to the byte.
    EXPECT_EQ(Files::Read(Path()), full);

    // The eleven leave some room, and a small painting must still fit into it.
    ASSERT_TRUE(Database::AddCandidate(CardType::Podslinger, Painting(3)));
    game.Restart();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(WidthOf(Database::GetSprites(CardType::Podslinger).at(0)), 3);
    EXPECT_EQ(Database::GetSprites(kType).size(), 11);
}

TEST_F(CardArt, AnUnreadableFileIsKept) {
    Files::Replace(Path(), "{\"Buckets\": [");
    game.Restart();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("Load failed")));
    Add({1});
    // The broken text survives byte for byte under the new name, although a painting has been
    // saved in the meantime.
    EXPECT_EQ(Files::Read(Path() + ".unreadable-1"), "{\"Buckets\": [");
}

TEST_F(CardArt, APaintingIsOnTheBoardAfterARestartPixelForPixel) {
    OpenArtSelector(game, kType);
    game.Click("ArtNew");
    game.Idle();
    DrawLine(game, {{0.1f, 0.1f}, {0.5f, 0.2f}, {0.6f, 0.9f}});
    const auto board = SketchBoard::DrawBroadPanel::Instance()->drawBroad;
    // This copies the image, because the board it comes from does not survive the restart.
    const Image painted = *board->GetTexture2D();
    EXPECT_EQ(Use("SketchConfirm"), "已保存新的自定义卡图，并设为默认");
    // Confirming also clears the undo history, so no later undo can reach back into a saved
    // painting.
    EXPECT_FALSE(board->CanUndo());

    game.Restart();
    game.EnterBattle("court_weak_1");
    const auto card = CardFactory::CreateCardAtGrid(kType, 0, 2, false);
    const auto art = card->Object()->Find("Art")->Get<SpriteRenderer>();
    // Cards show the painting at half the board's size, while the board gets the full one back
    // further down.
    EXPECT_TRUE(art->sprite->texture->OwnedImage() == painted.Halved());

    // In a run, a change shows at once, and closing the selector leaves the cards a picture.
    game.Idle();
    OpenArtSelector(game, kType);
    EXPECT_EQ(Use("ArtRestore"), "已恢复原始卡图");
    // The card already on the field changes to the built-in art without being created again.
    EXPECT_EQ(art->sprite, Sprite::Load("Image/Cards/Sunflower"));
    game.Click("Art_0");
    EXPECT_EQ(Use("ArtSetDefault"), "已设为默认卡图");
    game.Click("ArtModify");
    // The file keeps the full-size painting, so editing after a restart does not start from the
    // halved copy.
    EXPECT_TRUE(SketchBoard::DrawBroadPanel::Instance()->drawBroad->GetTexture2D() == painted);
    game.Click("SketchCancel");
    // Each Escape closes one layer: first the selector, then the card display behind it. Only
    // after the second is input free again.
    game.Press(Key::Escape);
    EXPECT_EQ(art->sprite, Database::GetDefaultSprite(kType));
    EXPECT_TRUE(UICardDisplayManager::Instance()->IsOpen());
    game.Press(Key::Escape);
    EXPECT_TRUE(MyInput::IsEnabled());
}

TEST_F(CardArt, DeleteAfterARepaintRemovesTheRepaintedOne) {
    Add({1, 2, 3});
    OpenArtSelector(game, kType);
    game.Click("ArtNew");
    // An untouched board can be confirmed too. The new painting goes to the end, at place 3.
    game.Click("SketchConfirm");
    game.Click("Art_0");
    EXPECT_EQ(Use("ArtDelete"), "已删除自定义卡图");
    // Its sprite is still named for the place that it had before.
    game.Click("Art_2");
    game.Click("ArtModify");
    EXPECT_EQ(Use("SketchConfirm"), "已修改当前自定义卡图");
    // Modifying replaced the painting's sprite, so the selector has to follow to the new one; with
    // the old one, the deletion would find nothing.
    EXPECT_EQ(Use("ArtDelete"), "已删除自定义卡图");
    EXPECT_THAT(Widths(), ElementsAre(2, 3));
}

TEST_F(CardArt, WhatActsOnThePaintingChosenIsUnavailableUntilOneIs) {
    const auto available = [] {
        std::vector<bool> clickable;
        // This order fixes the meaning of the three flags compared below.
        for (const char* name : {"ArtSetDefault", "ArtModify", "ArtDelete"})
            clickable.push_back(GameSession::Find(name).value().clickable);
        return clickable;
    };
    const std::vector none(3, false), all(3, true), allButDefault{false, true, true};
    OpenArtSelector(game, kType);
    EXPECT_EQ(available(), none);
    const auto notices = PopTextPanel::Instance()->Object()->Children().size();
    game.Click("ArtDelete");
    // A click on an unavailable button does nothing at all, not even show a failure notice.
    EXPECT_EQ(PopTextPanel::Instance()->Object()->Children().size(), notices);

    // Two paintings are made so that one is left to choose after the deletion.
    for (int painting = 0; painting < 2; ++painting) {
        game.Click("ArtNew");
        game.Click("SketchConfirm");
    }
    // The new painting is the one chosen, and the default already.
    EXPECT_EQ(available(), allButDefault);
    EXPECT_EQ(Use("ArtDelete"), "已删除自定义卡图");
    // Deleting clears the choice and does not pass it on to the remaining painting.
    EXPECT_EQ(available(), none);
    game.Click("Art_0");
    EXPECT_EQ(available(), all);
    EXPECT_EQ(Use("ArtSetDefault"), "已设为默认卡图");
    EXPECT_EQ(available(), allButDefault);
    game.Click("ArtRestore");
    game.Click("Art_0");
    // After the restore there is no custom default, so the same painting can be made the default
    // again.
    EXPECT_EQ(available(), all);
}

TEST_F(CardArt, AFailedWriteIsReportedAndChangesNothing) {
    Add({1, 2});
    Database::SetCurrentIndex(kType, Nth(0));
    // An empty image is refused without an error being logged, so it is not among the five counted
    // at the end.
    EXPECT_FALSE(Database::AddCandidate(kType, Image()));
    std::filesystem::remove(Path());
    // A folder at the file's own path makes each write fail, even for root, whom file permissions
    // would not stop. The file has to be removed first, or the folder could not be created.
    std::filesystem::create_directories(Path() + "/in the way");

    OpenArtSelector(game, kType);
    game.Click("Art_1");
    EXPECT_EQ(Use("ArtSetDefault"), "设置默认卡图失败");
    EXPECT_EQ(Use("ArtDelete"), "删除自定义卡图失败");
    EXPECT_EQ(Use("ArtRestore"), "恢复原始卡图失败");
    game.Click("ArtModify");
    DrawLine(game, {{0.2f, 0.2f}, {0.8f, 0.8f}});
    EXPECT_EQ(Use("SketchConfirm"), "修改自定义卡图失败");
    game.Click("ArtNew");
    EXPECT_EQ(Use("SketchConfirm"), "未保存新的自定义卡图");
    // The paintings and the default in memory must match what they were before the failed writes,
    // not what was attempted.
    EXPECT_THAT(Widths(), ElementsAre(1, 2));
    EXPECT_EQ(DefaultWidth(), 1);
    // One for each of the five changes above.
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(5), testing::Each(testing::StartsWith("Save failed: "))));
}

} // namespace
