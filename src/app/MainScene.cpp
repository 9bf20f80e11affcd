/*
 * Assembles the scene in which a run is played, out of parts that mostly build themselves.
 * BuildMainScene, which LaunchGame registers under SceneNames::kMain, sets up the services,
 * overlays and atmosphere, and leaves BuildRun for the end. BuildRun then hands the run's manager
 * the player, saves, maps and events made just before it.
 */
#include "app/Scenes.h"
#include "engine/assets/Definitions.h"
#include "engine/render/Light.h"
#include "engine/render/Sprite.h"
#include "game/battle/PlayerHurtReceiver.h"
#include "game/card_ui/hud/PlayerStatuUIRenderer.h"
#include "game/debug/console/SimpleConsole.h"
#include "game/dialog/DialogUI.h"
#include "game/dialog/OpponentAI.h"
#include "game/effects/TransitionUIMgr.h"
#include "game/effects/camera/MainCameraMgr.h"
#include "game/effects/scenery/VirtualLightManager.h"
#include "game/events/GameEventMgr.h"
#include "game/overworld/MapManager.h"
#include "game/run/ClosingPanel.h"
#include "game/run/RogueManager.h"
#include "game/run/RunInterfaces.h"
#include "game/run/SanManager.h"
#include "game/run/SceneSwitcher.h"
#include "game/run/TurningTable.h"
#include "game/run/relic_bar/ItemRenderer.h"
#include "game/screens/Overlays.h"
#include "game/screens/settings/SettingPanel.h"
#include "game/services/SceneServices.h"
#include "game/services/definitions/PlayerInitialDataSO.h"

namespace {

// A fifth of the sanity that a run starts with.
constexpr int kLowSanity = 5;
constexpr float kLowSanityPitch = 0.6f;

void BuildAtmosphere() {
    const auto root = SceneObject::Create("Atmosphere");
    root->Add<Environment>();
    const auto lamp = root->CreateChild("Lamp", {-0.15f, 0.85f, -0.2f})->Add<Light>();
    lamp->range = 2.1f;
    lamp->intensity = 1.2f;

    // Each room tints the table with a light of its own, which glides from one room to the next.
    const auto roomLights = root->Add<VirtualLight::VirtualLightManager>();
    // At zero intensity the light adds nothing to the table until something raises it.
    roomLights->BrainLight = root->CreateChild("RoomLight", kUp)->Add<Light>();
    roomLights->BrainLight->range = 1.5f;
    roomLights->BrainLight->intensity = 0;
    roomLights->ambientIntensityMin = 1;

    const auto sanity = root->Add<SanManager>();
    sanity->lowSanThreshold = kLowSanity;
    sanity->lowSanMusicPitch = kLowSanityPitch;
    const Color unshaded = Colors::kWhite;
    // Both skies share their first three colours. They differ in the picture and in the fifth
    // value, which only the low one sets: red at 1.3 and green at 0.8 push it towards pink.
    sanity->SkyBox_HighSan = {unshaded, unshaded, Colors::kBlack, Sprite::Load("Image/Screens/Sky")};
    sanity->SkyBox_LowSan = {unshaded, unshaded, Colors::kBlack, Sprite::Load("Image/Screens/Sky_LowSan"),
                             Color{1.3f, 0.8f, 1}};
}

void BuildRun() {
    const auto root = SceneObject::Create("Run");
    const auto player = root->Add<Player>();
    player->uiRenderer = Overlays::BuildForRun();
    player->itemRenderer = ItemRenderer::Build();
    const auto saves = root->Add<SaveManager>();
    const auto events = GameEventMgr::Build();
    const auto maps = root->Add<MapManager>();

    // Last, since it starts the run as it wakes.
    const auto run = root->Add<RogueManager>();
    // All six fields have to be in place before the manager wakes, because the run starts at that
    // moment.
    run->MapConfigs = RogueManager::LoadChapters();
    // Find gives null when the class's folder has no definition called Classic, and throws
    // AssetError when that definition is malformed.
    run->PlayerInitialData = Definitions::Find<PlayerInitialDataSO>("Classic");
    run->player = player;
    run->saveManager = saves;
    run->mapManager = maps;
    run->eventManager = events;
}

} // namespace

void BuildMainScene() {
    BuildSceneServices();
    TransitionUIMgr::Build();
    SimpleConsole::Build();
    MainCameraMgr::Build();
    BuildAtmosphere();
    PlayerHurtReceiver::Build();
    ClosingPanel::Build();
    DialogUI::Build();
    OpponentAI::Build();
    SettingPanel::BuildForRun();
    // The right side of an assignment is evaluated first, so the table is built before the Rooms
    // object is created.
    SceneObject::Create("Rooms")->Add<SceneSwitcher>()->table = TurningTable::Build();
    BuildRun();
}
