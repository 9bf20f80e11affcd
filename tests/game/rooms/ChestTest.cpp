/*
 * Opens chests by clicks and checks what they pay, which relics they offer and where they lead.
 * Options are read as the texts on show, so two visits can be compared as lists. The tests that
 * shrink the relic table change a static dictionary that the whole program shares, and so have to
 * put it back.
 */
#include "engine/core/ScopeExit.h"
#include "engine/ui/Text.h"
#include "game/rooms/RoomTest.h"
#include "game/rooms/widgets/UpgradeOptionElement.h"
#include "game/run/Player.h"
#include "game/run/RoomInterfaces.h"
#include "game/services/definitions/ConfigLoader.h"

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::IsEmpty;
using testing::Lt;
using testing::SizeIs;

class Chest : public RoomTest {
protected:
    static std::vector<std::string> Options() {
        std::vector<std::string> texts;
        for (const auto& option : Scene::FindComponents<UpgradeOptionElement>())
            texts.push_back(option->text->GetText());
        return texts;
    }
};

TEST_F(Chest, PaysOnceGivesARelicAndLeadsAlongTheChain) {
    // Starting from 0, the money equals the payment: one payment lies from 40 to 49, while two
    // would make at least 80.
    Data().SetMoney(0);
    SceneSwitcher::Instance()->SetPendingSceneChain({SceneType::CardOption});
    Enter(SceneType::Chest);
    // The position is taken once, so the second click lands on the same spot whatever the first
    // has done to the chest.
    const Vec2 chest = GameSession::PointOf("Chest");
    game.Click(chest);
    game.Click(chest);
    game.Wait(3);
    EXPECT_THAT(Data().Money(), AllOf(Ge(40), Lt(50)));
    EXPECT_THAT(Options(), SizeIs(1));

    const int relics = Count(Data().itemData);
    Click("Option_0");
    ASSERT_EQ(Count(Data().itemData), relics + 1);
    EXPECT_FALSE(ConfigLoader::ItemConfigsDic.GetOr(Data().itemData.back())->IsBossItem);
    ExpectRoom(SceneType::CardOption);
}

TEST_F(Chest, ABossChestOffersTheSameThreeAfterAReload) {
    Enter(SceneType::Chest, [](const ::Ref<SceneBase>& room) { room.As<IChestRoom>()->Init(3, true); });
    Click("Chest");
    const auto options = Options();
    const int money = Data().Money();
    // A set drops duplicates, so a size of 3 shows that the three options differ.
    EXPECT_THAT(std::set(options.begin(), options.end()), SizeIs(3));
    Reload();
    Click("Chest");
    EXPECT_EQ(Options(), options);
    EXPECT_EQ(Data().Money(), money);
}

TEST_F(Chest, OneWithoutRelicsCanBeLeft) {
    Enter(SceneType::Chest);
    // Emptied after the room is entered but before the chest is opened, because the options are
    // chosen at the opening. The table is put back right after the click, ahead of the checks.
    const auto relics = std::exchange(ConfigLoader::ItemConfigsDic, {});
    Click("Chest");
    ConfigLoader::ItemConfigsDic = relics;
    EXPECT_THAT(Options(), IsEmpty());
    Click("Leave");
    ExpectRoom(SceneType::OverWorld);
}

// With only two ordinary relics in the game, three choices show two; once both are held, they are offered again, for
// nothing.
TEST_F(Chest, FewRelicsLeftGiveFewerOptionsAndThenOnesAlreadyHeld) {
    const auto chest = [](const ::Ref<SceneBase>& room) { room.As<IChestRoom>()->Init(3, false); };
    Enter(SceneType::Chest, chest);
    const auto relics = ConfigLoader::ItemConfigsDic;
    // Puts the table back on every way out, including an ASSERT that ends the test early.
    const ScopeExit restore([&] { ConfigLoader::ItemConfigsDic = relics; });
    std::vector<ItemType> kept;
    // Walks over the copy, since removing from the live table while iterating it could invalidate
    // the loop. Entries that an ordinary chest would not offer are passed over; of the rest the
    // first two stay and the others go.
    for (const auto& [type, so] : relics) {
        if (!so || !so->item || !so->ShowInGift || so->IsBossItem) continue;
        if (kept.size() < 2) {
            kept.push_back(type);
        } else {
            ConfigLoader::ItemConfigsDic.Remove(type);
        }
    }
    ASSERT_THAT(kept, SizeIs(2));
    Click("Chest");
    EXPECT_THAT(Options(), SizeIs(2));

    Click("Leave");
    ExpectRoom(SceneType::OverWorld);

    for (const ItemType type : kept) ThePlayer().AddItem(type);
    const int held = Count(Data().itemData);
    Enter(SceneType::Chest, chest);
    ASSERT_TRUE(game.WaitUntil([] { return Contains(GameSession::Clickable(), "Chest"); }, 10))
        << testing::PrintToString(GameSession::Clickable());
    Click("Chest");
    EXPECT_THAT(Options(), SizeIs(2));
    Click("Option_0");
    // Choosing a relic that is already held must not add it a second time, so the count stays.
    EXPECT_EQ(Count(Data().itemData), held);
}
