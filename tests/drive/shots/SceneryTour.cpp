// The storms, and the desk with the scenery that no room uses.

#include "drive/DeskScene.h"
#include "drive/shots/Shots.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "game/effects/scenery/LightningStormSimulator.h"
#include "game/effects/scenery/UIBlurComposer.h"
#include "game/effects/widgets/Kit.h"
#include "game/screens/desk/App.h"
#include "game/screens/desk/VirtualMonitor.h"

namespace {

// Looks the storm up anew at each call, since the menu and the battle are different scenes, and
// returns as soon as its light is on. A flash is short, so callers take the picture right after.
// Throws if none comes before WaitUntil gives up.
void AwaitFlash(GameSession& game) {
    const auto light = Scene::FindComponent<LightningStormSimulator>()->directLight;
    if (!game.WaitUntil([&] { return light->intensity > 0; })) throw DriveError("no lightning");
}

void TourStorms(GameSession& game, const Snap& snap) {
    AwaitFlash(game);
    snap("menu");
    game.EnterBattle("beach_boss_fight");
    game.Idle();
    AwaitFlash(game);
    snap("beach_boss");
}

void ShowBlur(GameSession& game, const Snap& snap) {
    const auto note = Canvas::Create("Note");
    Kit::Heading(note, "连同这块牌子一起模糊", At(Anchor::kTop, {0, -20}, {300, 40}));
    const auto glass = Kit::Picture(Canvas::Create("Glass", 1), "", Fill());
    const auto blur = glass->Object()->CreateChild("Blur");
    Scene::Build([&] {
        const auto composer = blur->Add<UIBlurComposer>();
        composer->includeCanvases = {note};
        composer->targetRawImage = glass;
        composer->blurMaterial.shader = UIBlurComposer::kShader;
    });
    game.Step();
    snap("blurred");
    // Both would otherwise stay in the pictures that TourDesk takes after this one.
    glass->Object()->Destroy();
    note->Object()->Destroy();
}

void TourDesk(GameSession& game, const Snap& snap) {
    game.Display();
    // Removed first, so that the menu does not show in the pictures of the desk.
    Scene::FindObject("MainMenu")->Destroy();
    const DeskScene desk = DeskScene::Build();
    game.Wait(2);
    snap("room");
    ShowBlur(game, snap);
    desk.perches.back()->Priority = 1;
    game.Wait(1);
    snap("lantern_moved");

    game.Click("Computer");
    game.Wait(1);
    game.Click(desk.PointOf(desk.apps.back()->Object()));
    const Vec2 icon = desk.PointOf(desk.apps.front()->Object());
    // Hovering one app after another was clicked puts both states of an icon in one picture.
    game.Hover(icon);
    game.Wait(1);
    snap("icons");
    // Two clicks with no wait between them make the double click that opens the window.
    game.Click(icon);
    game.Click(icon);
    game.Wait(1.2f);
    snap("window");
}

REGISTER_TOUR("storm", TourStorms);
REGISTER_TOUR("desk", TourDesk);

} // namespace
