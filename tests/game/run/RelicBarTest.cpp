// The bar of owned relics, seen in a battle.

#include "engine/core/Lists.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "game/battle/HandManager.h"
#include "game/battle/states/StateDefault.h"
#include "game/battle/states/StateDisplay.h"
#include "game/cards/view/CardView.h"
#include "game/effects/widgets/CustomImage.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"
#include "support/Battle.h"

namespace {

constexpr std::array kPicking{ItemType::CardPak, ItemType::Nail,    ItemType::StableStone,
                              ItemType::Poop,    ItemType::SinFire, ItemType::WitherContract};

class RelicBar : public Battle {
protected:
    // The next relics, in the order of their types, of those that open no pick dialog.
    void GiveMore(int count) {
        for (const ItemType relic : EnumValues<ItemType>()) {
            if (count == 0) break;
            if (Contains(kPicking, relic) || RogueManager::Instance()->player->ItemManager->IsContainsItem(relic)) {
                continue;
            }
            GiveRelic(relic);
            --count;
        }
    }

    // The icons that the pointer can reach.
    static std::vector<std::string> Reachable() {
        std::vector<std::string> names;
        for (const PointerTarget& target : PointerEvents::Targets()) {
            if (target.object->name.starts_with("OwnedRelic_")) names.push_back(target.object->name);
        }
        return names;
    }

    template <class View>
    void LookFrom() {
        Manager()->GetFSM().SwitchState<View>();
        Settle();
    }

    // Whether some icon is drawn over some point of a card in the hand.
    bool AnIconCoversTheHand() {
        constexpr int kSteps = 6;
        for (const Unit& card : Hand()) {
            for (int i = 0; i <= kSteps; ++i) {
                for (int j = 0; j <= kSteps; ++j) {
                    const Vec3 local((static_cast<float>(i) / kSteps - 0.5f) * CardView::kWidth, CardView::kThickness,
                                     (static_cast<float>(j) / kSteps - 0.5f) * CardView::kLength);
                    const Vec2 pixel =
                        Canvas::CanvasToScreen(Canvas::WorldToCanvas(card->Object()->TransformPoint(local)));
                    for (auto element : PointerEvents::RaycastUi(pixel)) {
                        for (; element; element = element->Parent()) {
                            if (element->name.starts_with("OwnedRelic_")) return true;
                        }
                    }
                }
            }
        }
        return false;
    }
};

TEST_F(RelicBar, ColumnsThatWouldCoverTheHandInRowsFoldUntilThePointerOpensThem) {
    setup.deck.assign(10, DefinePlant());
    setup.firstDraw = 10;
    GiveMore(8);
    ASSERT_EQ(Hand().size(), 10);
    LookFrom<StateDisplay>();
    ASSERT_TRUE(HandManager::Instance()->IsVertical());
    EXPECT_EQ(Reachable().size(), 8) << "a bar clear of the hand stays whole";

    GiveMore(32);
    Settle();
    const auto shown = Reachable();
    EXPECT_FALSE(AnIconCoversTheHand());
    EXPECT_THAT(shown.size(), testing::AllOf(testing::Ge(8), testing::Lt(40)));

    game.Hover(GameSession::PointOf(shown.front()));
    game.Wait(0.5f);
    EXPECT_EQ(Reachable().size(), 40);
    game.Hover(GameSession::PointOf(shown.back()));
    game.Wait(0.5f);
    EXPECT_EQ(Reachable().size(), 40) << "moving over the bar keeps it open";
    game.Hover(GameSession::PointOf("Cell_2_2"));
    game.Wait(0.5f);
    EXPECT_EQ(Reachable(), shown);

    LookFrom<StateDefault>();
    EXPECT_EQ(Reachable().size(), 40);
}

TEST_F(RelicBar, ARelicThatActsPulsesItsOwnIconOnly) {
    GiveRelic(ItemType::Cola);
    GiveRelic(ItemType::Wire);
    const auto icon = [](ItemType relic) {
        return Scene::FindObject("OwnedRelic_" + EnumName(relic))->GetInChildren<CustomImage>();
    };
    const auto scale = [&](ItemType relic) { return icon(relic)->Object()->LocalScale().x; };
    const Unit doomed = Enemy({3, 0});
    Start(doomed->OnDeadCoroutine());
    float peak = 1;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        peak = std::max(peak, scale(ItemType::Cola));
        EXPECT_EQ(scale(ItemType::Wire), 1);
    }
    EXPECT_GT(peak, 1.05f);
    Settle();
    EXPECT_EQ(std::pair(scale(ItemType::Cola), icon(ItemType::Cola)->color), std::pair(1.f, Colors::kWhite));
}

} // namespace
