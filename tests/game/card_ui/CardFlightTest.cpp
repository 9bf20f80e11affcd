/*
 * Checks the card images that fly between piles, on a bare panel without a battle. The fixture
 * builds a button as the target and the panel around it, and the tests step the clock to just
 * before and just after a flight's end. Images are counted anew at each point.
 */
#include "engine/core/Lists.h"
#include "game/card_ui/CardFlightPath.h"
#include "game/card_ui/CardTweenPanel.h"
#include "game/cards/view/UICardDriver.h"
#include "game/effects/widgets/Kit.h"
#include "support/PanelTest.h"

namespace {

class CardFlight : public PanelTest {
protected:
    std::vector<Ref<UICardDriver>> Images() const { return panel->Object()->GetAllInChildren<UICardDriver>(); }

    // Must stay above panel: members are initialised in the order of declaration, and panel is
    // built from this button.
    Ref<Button> deck = Kit::Button(Canvas::Create("Hud"), "Deck", "", At(Anchor::kTopLeft, Vec2(0), {40, 40}));
    Ref<CardTweenPanel> panel = CardTweenPanel::Build(deck->Object());
};

TEST_F(CardFlight, AnImageLandsOnTimeTakesNoClicksAndLeavesNothingBehind) {
    panel->CardEnterPileTween(DefineCard(CardType::Sunflower), Vec2(400, 230), CardTweenPanel::InventoryPilePos, 0.3f);
    StepSeconds(0.5f);
    EXPECT_THAT(Clickable(), testing::ElementsAre("Deck"));
    // Together with the 0.5 seconds above this stops 0.05 before the end; the next 0.1 passes it.
    StepSeconds(CardTweenPanel::GetCardEnterPileTweenTotalDuration(0.3f) - 0.55f);
    ASSERT_EQ(Count(Images()), 1);
    EXPECT_LT(glm::distance(Images()[0]->Object()->Position(), Vec3(Canvas::PositionOf(deck->Object()), 0)), 10);
    StepSeconds(0.1f);
    EXPECT_THAT(Images(), testing::IsEmpty());
    StepSeconds(0.3f);
    EXPECT_FALSE(Scene::FindObject("CardTrail"));
}

TEST_F(CardFlight, AShuffleIsWaitedForUntilItsLastCardLands) {
    const auto shuffle = Start(panel->CardShuffleFlyTweenRoutine(DefineCards(10), CardTweenPanel::DiscardPilePos,
                                                                 CardTweenPanel::DrawPilePos, 0.5f, 0.4f, 1, 0.2f));
    // The last of ten cards is still flying at 0.75 seconds, and at 0.8 the routine is over.
    StepSeconds(0.75f);
    EXPECT_TRUE(shuffle.IsRunning());
    EXPECT_EQ(Count(Images()), 1);
    StepSeconds(0.05f);
    EXPECT_FALSE(shuffle.IsRunning());
    EXPECT_THAT(Images(), testing::IsEmpty());
}

TEST_F(CardFlight, APathAlongTheEdgeStaysInsideThePanel) {
    // The arguments stay the same, so the repeats are there for paths that vary from call to call.
    for (int i = 0; i < 200; ++i) {
        const Vec2 middle =
            CardFlightPath::IntoPile(CardTweenPanel::DrawPilePos, CardTweenPanel::DiscardPilePos).At(0.5f);
        ASSERT_TRUE((Rect{0, 0, 800, 400}).Contains(middle));
    }
}

} // namespace
