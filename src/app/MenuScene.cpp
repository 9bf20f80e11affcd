/*
 * Assembles the menu scene: the shared services first, then the screens that the menu opens, and
 * last the menu itself. The screens must exist before the menu, since each button entry pairs a
 * built screen with the method that opens it.
 */
#include "app/Scenes.h"
#include "engine/assets/Definitions.h"
#include "game/debug/console/SimpleConsole.h"
#include "game/effects/TransitionUIMgr.h"
#include "game/effects/camera/MainCameraMgr.h"
#include "game/run/MusicTrigger.h"
#include "game/screens/MainMenuPanel.h"
#include "game/screens/Overlays.h"
#include "game/screens/atlas/AtlasUI.h"
#include "game/screens/settings/SettingPanel.h"
#include "game/services/SceneServices.h"
#include "game/services/definitions/CardFamilySO.h"
#include "game/sketch/DrawBoardMgr.h"

void BuildMenuScene() {
    BuildSceneServices();
    TransitionUIMgr::Build();
    SimpleConsole::Build();
    MainCameraMgr::Build();
    const auto atlas = Overlays::BuildShared();
    const auto sketch = SketchBoard::DrawBoardMgr::Build();
    const auto settings = SettingPanel::BuildForMenu();
    // An entry holds a name, the label shown and the call to make. Find gives null if there is no
    // Classic card family.
    const auto menu =
        MainMenuPanel::Build(Definitions::Find<CardFamilySO>("Classic"),
                             {{"AtlasButton", "图鉴", {atlas, &AtlasUI::OpenSelector}},
                              {"SketchButton", "绘制卡图", {sketch, &SketchBoard::DrawBoardMgr::OpenCardDisplayer}},
                              {"Settings", "设置", {settings, &SettingPanel::OpenSetting}}});
    menu->Object()->Add<MusicTrigger>("Music/Menu");
}
