// The bar of owned relics, seen in a battle, in a boss's parting words and in the rooms between battles.

#include "engine/core/Lists.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "game/battle/HandManager.h"
#include "game/battle/states/StateDefault.h"
#include "game/battle/states/StateDisplay.h"
#include "game/cards/view/CardView.h"
#include "game/dialog/DialogUI.h"
#include "game/effects/widgets/CustomImage.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneSwitcher.h"
#include "game/run/relic_bar/ItemButton.h"
#include "support/Battle.h"

namespace {

constexpr std::array kPicking{ItemType::CardPak, ItemType::Nail,    ItemType::StableStone,
                              ItemType::Poop,    ItemType::SinFire, ItemType::WitherContract};

// The icons that the pointer can reach.
std::vector<std::string> Reachable() {
    std::vector<std::string> names;
    for (const PointerTarget& target : PointerEvents::Targets()) {
        if (target.object->name.starts_with("OwnedRelic_")) names.push_back(target.object->name);
    }
    return names;
}

bool IsARelicIcon(Ref<SceneObject> element) {
    for (; element; element = element->Parent()) {
        if (element->name.starts_with("OwnedRelic_")) return true;
    }
    return false;
}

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
                    if (std::ranges::any_of(PointerEvents::RaycastUi(pixel), IsARelicIcon)) return true;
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

// A run with as many relics as fill two columns, and more than a battle's test set-up knows.
class RelicBarInARun : public GameTest {
protected:
    static constexpr int kHeld = 20;

    RelicBarInARun() {
        StartRun();
        for (const ItemType relic : EnumValues<ItemType>()) {
            if (Count(RogueManager::Instance()->player->ItemManager->Items()) == kHeld) break;
            if (!Contains(kPicking, relic)) Start(RogueManager::Instance()->player->AddItemCoroutine(relic));
        }
    }

    // Those drawn whole, whatever fades them. A speaker's words hold the pointer, so it cannot be asked.
    static int ShownIcons() {
        return static_cast<int>(std::ranges::count_if(::Scene::FindComponents<ItemButton>(), [](const auto& button) {
            float alpha = 1;
            for (Ref<SceneObject> part = button->Object(); part; part = part->Parent()) {
                if (const auto group = part->Get<CanvasGroup>()) alpha *= group->alpha;
            }
            return alpha == 1;
        }));
    }

    // The count of the folded icons, while it shows.
    static Ref<Text> FoldCount() {
        for (const auto& text : ::Scene::FindComponents<Text>()) {
            if (text->GetText().starts_with('+') && text->Object()->IsActiveInHierarchy()) return text;
        }
        return nullptr;
    }
};

// While a speaker is shown close up, the hand is out of view, though it lies in rows while a card is held: nothing
// needs the bar's room.
TEST_F(RelicBarInARun, KeepsItsIconsWhileABossSpeaksItsLastWords) {
    game.Wait(2);
    game.EnterBattle("boss_1");
    game.Wait(2);
    ASSERT_EQ(ShownIcons(), kHeld);
    game.Click(GameSession::Find(HandManager::Instance()->Drivers().front()->Object()).value().point);
    ASSERT_TRUE(HandManager::Instance()->IsVertical());
    BattleManager::Instance()->WinTheGame();
    ASSERT_TRUE(game.WaitUntil([] { return DialogUI::Instance()->IsOpen(); }, 10));
    game.Wait(1);
    EXPECT_EQ(ShownIcons(), kHeld);
    EXPECT_FALSE(FoldCount());
}

// The icons that would lie over a room's props fold away behind their count, the others stay; the pointer over the
// count opens the bar, which then stays open, without the count, while the pointer rests there.
TEST_F(RelicBarInARun, LeavesTheRoomsPropsInView) {
    const std::pair<SceneType, std::vector<const char*>> rooms[] = {
        {SceneType::Fire, {"Gravestone"}},
        {SceneType::Lake, {"Reeds"}},
        {SceneType::CardOption, {"CardPack_Open", "CardPack", "Papers"}},
    };
    for (const auto& [room, props] : rooms) {
        SCOPED_TRACE(EnumName(room));
        SceneSwitcher::Instance()->Switch(room);
        game.Idle();
        game.Wait(2);
        for (const auto& picture : ::Scene::FindComponents<SpriteRenderer>()) {
            if (!Contains(props, std::string_view(picture->Object()->Parent()->name))) continue;
            constexpr int kSteps = 8;
            const Vec2 half = picture->DrawnSize() / 2.f;
            for (int i = 0; i <= kSteps; ++i) {
                for (int j = 0; j <= kSteps; ++j) {
                    const Vec2 local = half * (Vec2(i, j) * (2.f / kSteps) - 1.f);
                    const Vec3 point = picture->Object()->TransformPoint({local, 0});
                    const Vec2 pixel = Canvas::CanvasToScreen(Canvas::WorldToCanvas(point));
                    EXPECT_FALSE(std::ranges::any_of(PointerEvents::RaycastUi(pixel), IsARelicIcon))
                        << picture->Object()->Parent()->name;
                }
            }
        }
        const auto shown = Reachable();
        EXPECT_GE(shown.size(), 10) << "a column clear of the props keeps its icons";
        const auto count = FoldCount();
        ASSERT_TRUE(count);
        EXPECT_EQ(count->GetText(), fmt::format("+{}", kHeld - shown.size()));

        game.Hover(Canvas::CanvasToScreen(RectOf(count->Object())->CanvasRect().Center()));
        for (int frame = 0; frame < 10; ++frame) {
            game.Step();
            EXPECT_EQ(Reachable().size(), kHeld) << frame;
            EXPECT_FALSE(FoldCount()) << frame;
        }
        game.Hover(Vec2(Screen::Size()) / 2.f);
        game.Wait(0.5f);
        EXPECT_EQ(Reachable(), shown);
    }
}

// An icon folds only where it, or the count that would stand under it, would lie over a prop's picture: not over the
// bare cloth beside a picture that is turned or leans back.
TEST_F(RelicBarInARun, FoldsOnlyWhereAnIconWouldLieOverAProp) {
    for (const Vec2Int& window : {Vec2Int(960, 540), Vec2Int(2048, 1152)}) {
        Screen::SetSize(window);
        for (const SceneType room : {SceneType::Fire, SceneType::Lake, SceneType::CardOption, SceneType::Chest,
                                     SceneType::Store, SceneType::Merge, SceneType::CardCopy}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", EnumName(room), window.x, window.y));
            SceneSwitcher::Instance()->Switch(room);
            game.Idle();
            game.Wait(2);
            const auto icons = ::Scene::FindComponents<ItemButton>();
            const auto folded = std::ranges::find_if(
                icons, [](const auto& icon) { return !icon->Object()->template Get<CanvasGroup>()->blocksRaycasts; });
            if (folded == icons.end()) continue;
            constexpr float kCountRoom = 20;
            Rect place = RectOf((*folded)->Object())->CanvasRect();
            place = {place.x, place.y - kCountRoom, place.width, place.height + kCountRoom};
            bool over = false;
            for (const auto& picture : ::Scene::FindComponents<SpriteRenderer>()) {
                const auto prop = picture->Object()->Parent();
                if (!prop || !prop->Parent() || prop->Parent()->name != "Ground") continue;
                constexpr int kSteps = 24;
                const Vec2 half = picture->DrawnSize() / 2.f;
                for (int i = 0; i <= kSteps && !over; ++i) {
                    for (int j = 0; j <= kSteps && !over; ++j) {
                        const Vec2 local = half * (Vec2(i, j) * (2.f / kSteps) - 1.f);
                        over = place.Contains(Canvas::WorldToCanvas(picture->Object()->TransformPoint({local, 0})));
                    }
                }
            }
            EXPECT_TRUE(over) << (*folded)->Object()->name << " folded with " << Count(Reachable()) << " shown";
        }
    }
    Screen::SetSize(Screen::kDefaultSize);
}

} // namespace
