/*
 * Builds the title scene from world objects and turns the player's choice into a scene load. Build
 * puts the backdrop, storm, name and buttons under one object; the lettering and buttons carry
 * entrance animators, which Awake gathers and Start plays. A new run and a continued one both end
 * in loading the main scene, and what sets them apart is what SceneDataBridge holds by then: a
 * card family or a saved record. Both choices are ignored while a load is pending.
 */
#include "game/screens/MainMenuPanel.h"

#include "engine/platform/Application.h"
#include "engine/render/Environment.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/VirtualCamera.h"
#include "engine/text/WorldText.h"
#include "game/effects/ConfirmUI.h"
#include "game/effects/scenery/LightGlow.h"
#include "game/effects/scenery/LightningStormSimulator.h"
#include "game/effects/widgets/SpriteButton.h"
#include "game/effects/widgets/Theme.h"
#include "game/run/SaveManager.h"
#include "game/run/SceneDataBridge.h"
#include "game/screens/SavedRun.h"
#include "game/services/GameSceneManager.h"
#include "game/services/saves/UserSaveManager.h"

namespace {

// The menu stands in the plane z = 0, where the screen is 1.6 by 0.9 units.
constexpr float kHalfHeight = 0.45f;
constexpr float kEyeDistance = 1.5f;
// The middle of the picture's empty part.
constexpr float kColumnX = -0.07f;
constexpr float kNameY = 0.29f;
constexpr float kSubtitleY = 0.178f;
constexpr float kFirstButtonY = 0.07f;
// Leaves a gap of 0.014 between buttons 0.068 high. With three entries, "quit" is the sixth
// button, at 0.07 - 5 * 0.082 = -0.34, and its lower edge at -0.374 is still above the screen's at
// -0.45. A seventh would reach down to -0.456, so another entry needs a smaller pitch or a higher
// start.
constexpr float kButtonPitch = 0.082f;
constexpr Vec2 kButtonSize{0.28f, 0.068f};
constexpr float kButtonPixelsPerUnit = 1000;
constexpr float kButtonTextSize = 0.033f;
constexpr const char* kBackdrop = "Image/Screens/Title";

Ref<WorldText> AddText(const Ref<SceneObject>& parent, std::string text, const TextStyle& style, Color color) {
    const auto label = parent->CreateChild("Text")->Add<WorldText>(std::move(text), Vec2(0), style, color);
    // Takes the lettering out of the lighting, as AddButton does with the button faces, so that
    // the storm's light does not change how it reads.
    label->material.lighting = 0;
    return label;
}

Ref<SceneObject> AddPiece(const Ref<SceneObject>& menu, std::string name, float y,
                          TransitionAnimator::AnimationType entrance) {
    auto piece = menu->CreateChild(std::move(name), {kColumnX, y, 0});
    piece->Add<SortingGroup>();
    piece->Add<TransitionAnimator>(entrance);
    return piece;
}

void BuildBackdrop(const Ref<SceneObject>& menu) {
    menu->Add<Environment>()->skybox = {Colors::kWhite, Colors::kWhite, Colors::kWhite, Sprite::Load(kBackdrop)};
    // The field of view follows from the eye's distance, so that the plane z = 0 fills the
    // screen's height exactly: 2 * atan(0.45 / 1.5) is about 33.4 degrees. Moving the eye through
    // kEyeDistance therefore keeps the layout's units valid.
    menu->CreateChild("Camera", -kForward * kEyeDistance)->Add<VirtualCamera>()->fieldOfView =
        2 * glm::degrees(std::atan(kHalfHeight / kEyeDistance));
    const auto fireflies = menu->CreateChild("Fireflies", {0, -0.08f, 0.1f})
                               ->Add<ParticleSystem>(ParticleSettings{.burst = 10,
                                                                      .rate = 4,
                                                                      .lifetime = {4, 7},
                                                                      .speed = {0.005f, 0.025f},
                                                                      .size = {0.008f, 0.018f},
                                                                      .area = {1.7f, 0.4f, 0},
                                                                      .color = Palette::kSun,
                                                                      .endColor = Palette::kSun.WithAlpha(0),
                                                                      .fadeIn = 0.3f,
                                                                      .additive = true});
    fireflies->sortingOrder = -1;
    fireflies->ambient = true;
}

// Sheet lightning behind the picture's clouds.
void BuildDistantStorm(const Ref<SceneObject>& menu) {
    const auto storm = LightningStormSimulator::Build(menu);
    storm->flashIntensity = 0.45f;
    storm->intervalMin = 7;
    storm->intervalMax = 18;
    storm->thunderDelayMin = 0.8f;
    storm->thunderDelayMax = 2;
    storm->thunderVolume = 0.35f;
    const auto clouds = menu->CreateChild("LitClouds", {-0.42f, 0.26f, 0.1f});
    clouds->Add<SpriteRenderer>(Sprite::Load("Image/UI/Glow"), Vec2(1.3f, 0.6f), -2);
    // The glow is tied to the storm's own light, so the cloud patch answers to the same flashes
    // and needs no timing of its own.
    clouds->Add<LightGlow>(storm->Object()->Get<Light>());
}

void BuildName(const Ref<SceneObject>& menu) {
    constexpr auto kFall = TransitionAnimator::AnimationType::Fall;
    AddText(AddPiece(menu, "Name", kNameY, kFall), "Mirefold",
            {.size = 0.155f, .outlineWidth = 0.035f, .outlineColor = Palette::kInk}, Palette::kPaper);
    AddText(AddPiece(menu, "Subtitle", kSubtitleY, kFall), "— 沼 泽 手 札 —",
            {.size = 0.046f, .outlineWidth = 0.07f, .outlineColor = Palette::kInk}, Palette::kSun);
}

} // namespace

// The order of the AddButton calls is the order on screen, since each call takes the next row
// down. The "continue" button is the one that is kept, because RefreshContinueButton has to lock
// and unlock it later.
Ref<MainMenuPanel> MainMenuPanel::Build(Shared<CardFamilySO> family, const std::vector<Entry>& entries) {
    const auto object = SceneObject::Create("MainMenu");
    const auto menu = object->Add<MainMenuPanel>();
    menu->familySO = std::move(family);
    BuildBackdrop(object);
    BuildDistantStorm(object);
    BuildName(object);
    menu->AddButton({"NewGame", "新游戏", {menu, &MainMenuPanel::StartNewGame}});
    menu->loadGameButton = menu->AddButton({"Continue", "继续游戏", {menu, &MainMenuPanel::ContinueGame}});
    for (const Entry& entry : entries) menu->AddButton(entry);
    menu->AddButton({"Quit", "退出游戏", &Application::Quit});
    return menu;
}

// The row comes from the running count, which is raised after use: the first button stands at
// 0.07, the second at -0.012. There is no way to give a row back, so buttons are only ever
// appended.
Ref<SpriteButton> MainMenuPanel::AddButton(const Entry& entry) {
    const float y = kFirstButtonY - kButtonPitch * static_cast<float>(buttonCount_++);
    // They grow in place, so that no button passes under a pointer that is aiming at another.
    const auto object = AddPiece(Object(), entry.name, y, TransitionAnimator::AnimationType::Grow);
    // A copy, because the pixel scale set next is meant for this menu's buttons and must not reach
    // the loaded sprite.
    const auto picture = MakeShared<Sprite>(*Sprite::Load("Image/UI/Button"));
    picture->pixelsPerUnit = kButtonPixelsPerUnit;
    const auto face = object->Add<SpriteRenderer>(picture, kButtonSize);
    face->sliced = true;
    face->material.lighting = 0;
    AddText(object, entry.label, {.size = kButtonTextSize}, Palette::kInk);
    const auto button = object->Add<SpriteButton>();
    button->OnClick.Add(entry.open);
    return button;
}

// The order of the checks matters. The tutorial comes before the look at the save, so a player who
// has not completed it goes straight in without a question. With no save there is nothing to lose
// and the run starts at once; otherwise StartRun waits for the player's confirmation.
void MainMenuPanel::StartNewGame() {
    // A run that is being loaded must not have its save deleted.
    if (GameSceneManager::IsLoadPending()) return;
    if (!HasCompletedTutorial()) return StartTutorial();
    if (!SaveManager::Exists()) return StartRun();
    if (const auto confirm = ConfirmUI::Instance()) {
        confirm->ShowConfirmWindow("是否开始新的游戏？", {this, &MainMenuPanel::StartRun});
    }
}

void MainMenuPanel::StartTutorial() const {
    // At once, so that an abandoned tutorial is not forced on the player again.
    MarkTutorialCompleted();
    StartRun();
    // Set after StartRun, because that begins by resetting the bridge in which this flag lives.
    SceneDataBridge::FirstPlayThisGame = true;
}

// The bridge is reset before the family goes in, so nothing handed over earlier mixes with the new
// run. The current save is given up here, which is why StartNewGame asks first when there is one.
void MainMenuPanel::StartRun() const {
    SceneDataBridge::Reset();
    SceneDataBridge::cardFamilySO = familySO;
    SaveManager::ClearCurrent();
    GameSceneManager::LoadScene(SceneNames::kMain, true);
}

void MainMenuPanel::ContinueGame() {
    if (GameSceneManager::IsLoadPending()) return;
    // HandOver has already told the player why it failed. The failed read may also have moved the
    // file aside, so the button is checked again and locks if no save is left.
    if (!SavedRun::HandOver()) return RefreshContinueButton();
    GameSceneManager::LoadScene(SceneNames::kMain, true);
}

void MainMenuPanel::RefreshContinueButton() const {
    if (SaveManager::Exists()) {
        loadGameButton->UnLock();
    } else {
        loadGameButton->Lock();
    }
}

// Goes by the same path constant as the skybox in BuildBackdrop; with a different path the early
// decoding would be spent on a picture the title does not show.
void MainMenuPanel::DecodeBackdropAhead() { Texture::Load(kBackdrop)->DecodeAhead(); }

bool MainMenuPanel::HasCompletedTutorial() { return UserSaveManager::Load()->tutorialCompleted; }

void MainMenuPanel::MarkTutorialCompleted() {
    UserSaveManager::Update([](UserSaveData& user) { user.tutorialCompleted = true; });
}
