// Where the hand's two layouts put their cards, with the layouts' own defaults rather than the battle room's.

#include "game/battle/HandManager.h"
#include "support/Battle.h"

namespace {

// A card at rest under the layout's root.
struct Placed {
    Vec3 position;
    float yaw = 0;
};

class HandLayout : public Battle {
protected:
    // Lays out a hand of `count` cards afresh under a root of its own.
    template <class Layout>
    std::vector<Placed> Lay(int count) {
        while (static_cast<int>(Hand().size()) < count) PlantCard();
        Layout layout;
        layout.root = SceneObject::Create("Root");
        const auto cards = Deck()->handManager->Drivers();
        layout.UpdateCardTransform(cards, 0);
        StepSeconds(0.5f);
        std::vector<Placed> placed;
        for (const auto& card : cards) {
            EXPECT_EQ(card->Object()->Parent(), layout.root);
            placed.push_back(
                {card->Object()->LocalPosition(), SignedAngle(ToEuler(card->Object()->LocalRotation()).y)});
        }
        return placed;
    }
};

constexpr float kNear = 1e-4f;

TEST_F(HandLayout, TheFanSpreadsTheCardsEvenlyAndBendsTheOuterOnesBack) {
    struct Case {
        int count;
        // The first card's offset; the others follow at the same gap.
        float first;
        float gap;
    };
    // 0.5 wide over the cards, but no closer than 0.02 and no further apart than 0.08.
    for (const auto& [count, first, gap] :
         {Case{1, 0, 0.08f}, Case{3, -0.08f, 0.08f}, Case{10, -0.225f, 0.05f}, Case{30, -0.29f, 0.02f}}) {
        SCOPED_TRACE(count);
        const auto placed = Lay<HandManagerDisplayMode>(count);
        ASSERT_EQ(static_cast<int>(placed.size()), count);
        for (int i = 0; i < count; ++i) {
            const float x = first + gap * static_cast<float>(i);
            EXPECT_NEAR(placed[i].position.x, x, kNear) << i;
            EXPECT_NEAR(placed[i].position.y, 0.04f * x, kNear) << i;
            EXPECT_NEAR(placed[i].position.z, -0.6f * x * x, kNear) << i;
            EXPECT_NEAR(placed[i].yaw, 70 * x, 0.01f) << i;
        }
    }
}

TEST_F(HandLayout, RowsHoldFiveEachAtOneGapWhateverTheCount) {
    struct Case {
        int count;
        // Across the row, and the row's offset towards the back.
        std::vector<std::pair<float, float>> expected;
    };
    const Case cases[] = {
        {1, {{0, 0}}},
        {3, {{-0.08f, 0}, {0, 0}, {0.08f, 0}}},
        {7, {{-0.16f, 0}, {-0.08f, 0}, {0, 0}, {0.08f, 0}, {0.16f, 0}, {-0.04f, -0.08f}, {0.04f, -0.08f}}},
        {10,
         {{-0.16f, 0},
          {-0.08f, 0},
          {0, 0},
          {0.08f, 0},
          {0.16f, 0},
          {-0.16f, -0.08f},
          {-0.08f, -0.08f},
          {0, -0.08f},
          {0.08f, -0.08f},
          {0.16f, -0.08f}}},
    };
    for (const auto& [count, expected] : cases) {
        SCOPED_TRACE(count);
        const auto placed = Lay<HandManagerDisplayModeVertical>(count);
        ASSERT_EQ(placed.size(), expected.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const auto [f, row] = expected[i];
            EXPECT_NEAR(placed[i].position.z, f, kNear) << i;
            EXPECT_NEAR(placed[i].position.x, row - 0.6f * f * f, kNear) << i;
            EXPECT_NEAR(placed[i].yaw, 70 * f, 0.01f) << i;
        }
    }
}

} // namespace
