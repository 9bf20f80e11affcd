/*
 * Builds the desk scene on its own and checks its computer, icons, lantern, splash pages and small
 * props by pointer, key and elapsed time. The tests move time on themselves, so a limit such as
 * the double click's or the start's two seconds is pinned down by how far they step. Clicks on
 * icons need SitDown first, because until then the computer is the one thing that answers.
 */
#include "drive/DeskScene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "game/run/SceneDataBridge.h"
#include "game/screens/desk/App.h"
#include "game/screens/desk/Computer.h"
#include "game/screens/desk/GameSplashScreen.h"
#include "game/screens/desk/GunController.h"
#include "game/screens/desk/MapNodeObject.h"
#include "game/screens/desk/VirtualMonitor.h"
#include "support/PointerTest.h"

namespace {

class Desk : public PointerTest {
protected:
    // The member `desk` is initialised before this body runs, so the camera joins a scene that
    // already stands. The second lets both settle before the first click.
    Desk() {
        SceneObject::Create("Camera")->Add<Camera>();
        StepSeconds(1);
    }

    void SitDown() {
        Click("Computer");
        StepSeconds(1);
    }
    // PointOf gives screen coordinates, while Click takes canvas ones.
    void ClickIcon(int index) { Click(Canvas::ScreenToCanvas(desk.PointOf(desk.apps[index]->Object()))); }
    bool IsSelected(int index) const { return desk.apps[index]->highLightImage2->color.a > 0; }

    DeskScene desk = DeskScene::Build();
};

TEST_F(Desk, IconsAnswerOnlyWhileThePlayerSitsAtTheComputer) {
    EXPECT_THAT(Clickable(), testing::ElementsAre("Computer"));
    SitDown();
    ClickIcon(1);
    EXPECT_TRUE(IsSelected(1));
    // Quick, but too far from the first to be a double click.
    ClickIcon(0);
    EXPECT_TRUE(IsSelected(0));
    EXPECT_FALSE(IsSelected(1));
    // The pauses of 0.4 seconds outlast the double-click interval, so the clicks on this icon
    // count as single ones and open nothing.
    StepSeconds(0.4f);
    ClickIcon(0);
    StepSeconds(0.4f);
    ClickIcon(0);
    EXPECT_FALSE(desk.apps[0]->IsOpen);

    Input::InjectKey(Key::Escape, true);
    Settle();
    EXPECT_FALSE(desk.computer->IsEnter);
    EXPECT_FALSE(desk.apps[0]->IsEnter);
}

TEST_F(Desk, ADoubleClickStartsTheGameTwoSecondsLater) {
    // An empty main scene gives the load somewhere to go without building the game.
    Scene::Register(SceneNames::kMain, [] {});
    SitDown();
    ClickIcon(0);
    ClickIcon(0);
    // Steps of 1.8 and then 0.3 seconds stand on either side of the two-second mark. The screen
    // reference turns false once its scene has been replaced.
    StepSeconds(1.8f);
    EXPECT_TRUE(desk.screen);
    StepSeconds(0.3f);
    EXPECT_EQ(Scene::ActiveName(), SceneNames::kMain);
    EXPECT_FALSE(desk.screen);
}

TEST_F(Desk, TheHolderGoesToTheHighestMonitorWithItsBeamOff) {
    EXPECT_EQ(MonitorController::Current(), desk.perches[0]);
    desk.perches[1]->Priority = 1;
    // Two frames in, the lantern is on its way with the beam off; 0.4 seconds later it has arrived
    // and the beam is back.
    Step(2);
    EXPECT_FALSE(desk.beam->IsActiveSelf());
    StepSeconds(0.4f);
    EXPECT_TRUE(desk.beam->IsActiveSelf());
    EXPECT_EQ(desk.lantern->Position(), desk.perches[1]->Object()->Position());
    // A disabled monitor no longer counts, although its priority is still the higher one.
    desk.perches[1]->SetEnabled(false);
    StepSeconds(0.4f);
    EXPECT_EQ(desk.lantern->Position(), desk.perches[0]->Object()->Position());
}

TEST_F(Desk, SplashPagesShowOneAfterAnother) {
    const auto splash = SceneObject::Create("Splash")->Add<GameSplashScreen>();
    for (int i = 0; i < 2; ++i) {
        splash->canvasGroups.push_back(splash->Object()->CreateChild("Page")->Add<CanvasGroup>());
        splash->canvasGroups.back()->alpha = 0;
    }
    const auto alphas = [&] { return Vec2(splash->canvasGroups[0]->alpha, splash->canvasGroups[1]->alpha); };
    StepSeconds(2.9f);
    EXPECT_EQ(alphas(), Vec2(1, 0));
    // 7.9 seconds in, the first page is fully gone and the second fully shown, with no overlap
    // left.
    StepSeconds(5);
    EXPECT_EQ(alphas(), Vec2(0, 1));
}

TEST_F(Desk, TheGunFiresAndANodeHighlightedTwiceStillGoesBack) {
    const auto prop = SceneObject::Create("Prop");
    const auto animator = prop->Add<Animator>();
    animator->AddState("Fire", [] { return Tween(); });
    prop->Add<GunController>(animator)->Fire();
    EXPECT_EQ(animator->CurrentState(), "Fire");

    const auto renderer = prop->Add<MeshRenderer>();
    renderer->material.SetFloat("_Bias", 0.25f);
    const auto node = prop->Add<MapNodeObject>(renderer);
    node->HighLight();
    // The second call must not take the highlighted 1 for the value to go back to; the bias runs
    // 0.25, 1, 1 and then 0.25 again.
    node->HighLight();
    EXPECT_EQ(renderer->material.GetFloat("_Bias"), 1);
    node->DisableHighLight();
    EXPECT_EQ(renderer->material.GetFloat("_Bias"), 0.25f);
}

} // namespace
