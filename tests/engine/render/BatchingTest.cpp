/*
 * Checks how draw commands are merged into batches and how the atlas hands out, renews and
 * reclaims its cells.
 */
#include <gmock/gmock.h>

#include "engine/render/AtlasPacker.h"
#include "engine/render/Batcher.h"

namespace {

using testing::ElementsAre;

TEST(Batcher, MergesOnlyPastWhatItDoesNotTouch) {
    const BatchKey picture{.texture = 1}, text{.texture = 2};
    Batcher batcher;
    int command = 0;
    // Two cards apart, then one that lies on the second.
    for (const float x : {0.f, 2.f, 2.5f}) {
        // Each card adds a picture, then its text. Picture 2 may join 0, since text 1 lies apart
        // from it. Picture 4 overlaps text 3 and must come after it, so it starts a new batch, as
        // does text 5 above it.
        for (const BatchKey& key : {picture, text}) batcher.Add(command++, key, {x, 0, 1, 1});
    }
    std::vector<std::vector<int>> batches;
    for (const auto& batch : batcher.Batches()) batches.push_back(batch.commands);
    EXPECT_THAT(batches, ElementsAre(ElementsAre(0, 2), ElementsAre(1, 3), ElementsAre(4), ElementsAre(5)));
}

TEST(AtlasPacker, AFullAtlasGivesUpOnlyCellsThatThisFrameHasNotUsed) {
    AtlasPacker packer(64, 2);
    // Over half a page high and as wide as one, so each page holds one.
    const Vec2Int large(64, 40);
    const auto kept = packer.Allocate(large, 0).value(), idle = packer.Allocate(large, 0).value();
    EXPECT_FALSE(packer.Allocate(large, 0));

    EXPECT_TRUE(packer.Renew(kept, 1));
    const auto newcomer = packer.Allocate(large, 1).value();
    EXPECT_EQ(packer.Page(newcomer), 1);
    EXPECT_EQ(packer.Origin(newcomer), Vec2Int(0));
    // Its cell now belongs to the newcomer, so the old handle must be refused.
    EXPECT_FALSE(packer.Renew(idle, 1));
    EXPECT_FALSE(packer.Allocate(large, 1));
}

TEST(AtlasPacker, ALowFirstPageGrowsToASquareBeforeTheNextPageBegins) {
    AtlasPacker packer(64, 2, 16);
    EXPECT_EQ(packer.RoomLeft(), 16);
    const auto low = packer.Allocate({64, 10}, 0).value();
    EXPECT_EQ(packer.PageHeight(0), 16);
    EXPECT_EQ(packer.RoomLeft(), 6);

    // 20 rows do not fit in the 6 left, so the page grows to 64 and 34 remain below the limit: 64
    // - 10 - 20.
    const auto grown = packer.Allocate({64, 20}, 0).value();
    EXPECT_EQ(packer.Page(grown), 0);
    EXPECT_EQ(packer.Origin(grown), Vec2Int(0, 10));
    EXPECT_EQ(packer.PageHeight(0), 64);
    EXPECT_EQ(packer.RoomLeft(), 34);
    EXPECT_TRUE(packer.Renew(low, 1));

    const auto next = packer.Allocate({64, 40}, 1).value();
    EXPECT_EQ(packer.Page(next), 1);
    EXPECT_EQ(packer.Origin(next), Vec2Int(0));
    EXPECT_EQ(packer.RoomLeft(), 24);
}

} // namespace
