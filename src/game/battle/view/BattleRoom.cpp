// Puts the battle room together: its managers, states, cameras and the places of the hand.
// The board is centred on the room's origin and the player sits towards -z.

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "game/battle/AttackRangeRender.h"
#include "game/battle/BattleManager.h"
#include "game/battle/CardDraggerMgr.h"
#include "game/battle/DeckManager.h"
#include "game/battle/EnemyGenerator.h"
#include "game/battle/EnvironmentMgr.h"
#include "game/battle/GridManager.h"
#include "game/battle/SceneBattle.h"
#include "game/battle/SunManager.h"
#include "game/battle/states/StateBattle.h"
#include "game/battle/states/StateDefault.h"
#include "game/battle/states/StateDisplay.h"
#include "game/battle/states/StateDoNothing.h"
#include "game/battle/states/StateDraw.h"
#include "game/battle/states/StateObserve.h"
#include "game/battle/view/BattleUImanager.h"
#include "game/battle/view/CameraGroup.h"

namespace {

struct Viewpoint {
    Vec3 focus;
    float pitch;
    float distance;
    float fieldOfView;

    Quat Rotation() const { return Euler(pitch, 0, 0); }
    Vec3 Position() const { return focus - Rotation() * kForward * distance; }
    // `spot` runs from -1 to 1 across a 16:9 screen.
    Vec3 PointAt(Vec2 spot, float depth) const {
        const Vec2 half = Vec2(Camera::kReferenceAspect, 1) * std::tan(glm::radians(fieldOfView / 2));
        return Position() + Rotation() * Vec3(spot * half, 1) * depth;
    }
};

constexpr Viewpoint kBoardView{{0, 0, -0.03f}, 46, 2.2f, 38};
// The views from above keep a strip of table below the board's edge.
constexpr Viewpoint kHandView{{-0.08f, 0, 0.038f}, 76, 2.42f, 30};
constexpr Viewpoint kResolutionView{{-0.06f, 0, 0.03f}, 72, 2.39f, 30};
// How the board view moves for a window one 16:9 screen's height taller, in its own axes: up and towards the board.
constexpr Vec3 kTallWindowShift{0, 0.4f, 0.2f};

constexpr Vec3 kDealPosition{-0.5f, 0.25f, -0.618f};

// A cell is a little larger than a card, with a seam between neighbours.
constexpr float kCellWidth = 0.19f;
constexpr float kCellLength = 0.21f;
// Enough sun and cards that every turn offers a choice between planting, merging and spells.
constexpr int kOpeningSun = 3;
constexpr int kSunPerTurn = 3;
constexpr int kOpeningDraw = 5;
constexpr int kDrawPerTurn = 5;

Ref<VirtualCamera> AddCamera(const Ref<SceneObject>& parent, std::string name, const Viewpoint& view) {
    const auto object = parent->CreateChild(std::move(name), view.Position());
    object->SetLocalRotation(view.Rotation());
    const auto camera = object->Add<VirtualCamera>(0);
    camera->fieldOfView = view.fieldOfView;
    return camera;
}

Ref<CameraGroup> AddCameraGroup(const Ref<SceneObject>& room, std::string name, const Viewpoint& view) {
    const auto group = room->CreateChild(std::move(name));
    const auto fixed = AddCamera(group, "Fixed", view);
    return group->Add<CameraGroup>(fixed, AddCamera(group, "UnFixed", view));
}

// A place at which a card faces that camera.
Ref<SceneObject> AddCardPlace(const Ref<SceneObject>& parent, std::string name, const Viewpoint& view, Vec2 spot,
                              float depth) {
    const auto place = parent->CreateChild(std::move(name), view.PointAt(spot, depth));
    place->SetLocalRotation(Euler(view.pitch - 90, 0, 0));
    return place;
}

Ref<HandManager> AddHand(const Ref<SceneObject>& room) {
    const auto object = room->CreateChild("Hand");
    const auto hand = object->Add<HandManager>();
    const auto enter = object->CreateChild("Enter", kDealPosition);
    const auto discard = AddCardPlace(object, "Discard", kHandView, {0.9f, -0.9f}, 1.9f);

    HandManagerDisplayMode& fan = hand->horizontalDisplayMode;
    fan.root = AddCardPlace(object, "Fan", kBoardView, {-0.065f, -0.77f}, 1.52f);
    fan.enterPosition = enter;
    fan.discardPostion = discard;
    fan.MaxWidth = 1.3f;
    fan.maxGap = 0.152f;
    fan.curve = 0.03f;
    fan.rotDegree = 5;

    // Wide enough apart that no card covers another's numbers.
    HandManagerDisplayMode& rows = hand->verticalDisplayMode;
    rows.root = AddCardPlace(object, "Rows", kHandView, {-0.55f, -0.07f}, 2.04f);
    rows.enterPosition = enter;
    rows.discardPostion = discard;
    rows.MaxWidth = 1;
    rows.maxGap = 0.197f;
    rows.curve = 0.08f;
    rows.rotDegree = -8;
    return hand;
}

Ref<DeckManager> AddDeck(const Ref<SceneObject>& room) {
    const auto object = room->CreateChild("Piles");
    const auto deck = object->Add<DeckManager>();
    deck->InitDrawCount = kOpeningDraw;
    deck->MaxDrawCountPerTurn = kDrawPerTurn;
    deck->drawPile = object->Add<CardPileDisplayer>();
    deck->discardPile = object->Add<CardPileDisplayer>();
    deck->exhaustPile = object->Add<CardPileDisplayer>();
    deck->handManager = AddHand(room);
    return deck;
}

// Returns the object that holds the cameras of the views that look over the whole board.
Ref<SceneObject> AddStates(const Ref<SceneObject>& room, BattleManager& battle) {
    const auto object = room->CreateChild("States");
    const auto boardView = object->Add<StateDefault>();
    boardView->DefaultCamera = AddCameraGroup(room, "DefaultCamera", kBoardView);
    // A taller window keeps the fanned hand near its bottom edge, as far below the board as room allows.
    boardView->DefaultCamera->tallWindowShift = kBoardView.Rotation() * kTallWindowShift;

    const auto handView = object->Add<StateDisplay>();
    battle.DeckMgr->handManager->vCameraGroup = AddCameraGroup(room, "DisplayCamera", kHandView);
    handView->dragMgr = object->Add<CardDraggerMgr>(Layer::Card);
    handView->CardReadyPosition = AddCardPlace(object, "CardReady", kHandView, {0.78f, 0.16f}, 0.92f);

    // The resolution is watched from where the enemy view looks.
    const auto commonCameras = room->CreateChild("CommonCameras");
    const auto watch = AddCamera(commonCameras, "ObserveCamera", kResolutionView);
    const auto resolution = object->Add<StateBattle>();
    resolution->virtualCamera = watch;
    resolution->battleUImgr = battle.uiManager;

    const auto enemyView = object->Add<StateObserve>();
    enemyView->virtualCamera = watch;

    const auto pileView = object->Add<StateDraw>();
    pileView->pileCamera = AddCamera(commonCameras, "PileCamera", kResolutionView);

    battle.GetFSM().stateList = {boardView, handView, resolution, enemyView, pileView, object->Add<StateDoNothing>()};
    return commonCameras;
}

// Where the pointer meets the table: dragged cards and targeting lines follow it there.
void AddDesktop(const Ref<SceneObject>& room) {
    constexpr Vec3 kSize{10, 0, 10};
    const auto desktop = room->CreateChild("Desktop");
    desktop->layer = Layer::Desktop;
    desktop->Add<Collider>(kSize)->takesPointerEvents = false;
}

void BuildBattleRoom(const Ref<SceneObject>& room) {
    AddDesktop(room);
    const auto managers = room->CreateChild("Managers");
    const auto battle = managers->Add<BattleManager>();
    managers->Add<AttackRangeRender>();
    battle->sunMgr = managers->Add<SunManager>();
    battle->sunMgr->InitialSunCount = kOpeningSun;
    battle->sunMgr->SunCountPerTurn = kSunPerTurn;
    battle->DeckMgr = AddDeck(room);
    battle->uiManager = BattleUImanager::Build(room, *battle->DeckMgr);

    const auto field = room->CreateChild("Field");
    battle->environmentMgr = field->Add<EnvironmentMgr>();
    const auto board = managers->Add<GridManager>();
    board->gridWidth = kCellWidth;
    board->gridLength = kCellLength;
    battle->environmentMgr->gridManager = board;

    const auto enemies = managers->Add<EnemyGenerator>();
    enemies->indicatorUI = battle->uiManager->nextTurnEnemyIndicatorUI;
    enemies->cardDisplayCamera = AddCamera(AddStates(room, *battle), "WaveCamera", kResolutionView);

    const auto scene = room->Add<SceneBattle>();
    scene->battleManager = battle;
    scene->ground = field;
}

} // namespace

REGISTER_ROOM(SceneType::Battle, BuildBattleRoom);
