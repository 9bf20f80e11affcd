/*
 * Builds the settings window with its binder and drives it. The binder holds the values, the rows
 * edit them, and the panel tells the rows when to read them again. While the window is open the
 * panel holds an input handle under its own name, so opening and closing must go through
 * OpenSetting and CloseSetting, which pair the window with that handle. The buttons for reloading
 * and for the menu exist only in a run.
 */
#include "game/screens/settings/SettingPanel.h"

#include "engine/platform/Application.h"
#include "game/card_ui/description/UIInfo.h"
#include "game/effects/widgets/Kit.h"
#include "game/run/SceneDataBridge.h"
#include "game/screens/SavedRun.h"
#include "game/screens/settings/GameSettingBinder.h"
#include "game/screens/settings/SettingNumSelector.h"
#include "game/screens/settings/SettingTextSelector.h"
#include "game/services/GameSceneManager.h"
#include "game/services/input/MyInput.h"

namespace {

constexpr const char* kHandle = "Setting";
constexpr Vec2 kWindowSize{540, 388};
constexpr Vec2 kRowSize{390, 30};
constexpr Vec2 kButtonSize{98, 30};
constexpr float kFooterHeight = 50;

} // namespace

Ref<SettingPanel> SettingPanel::BuildForRun() {
    const auto panel = Build(true);
    const auto corner = Canvas::Create("SettingsCorner", CanvasOrder::kTopBar, panel->Object());
    const auto button = Kit::IconButton(corner, "Settings", "Settings", At(Anchor::kTopRight, {-6, -4}, Vec2(28)),
                                        {panel, &SettingPanel::OpenSetting});
    button->Object()->Add<UIInfo>("设置");
    return panel;
}

Ref<SettingPanel> SettingPanel::Build(bool inRun) {
    const auto object = SceneObject::Create("SettingPanel");
    const auto panel = object->Add<SettingPanel>();
    // The order matters: the rows need the binder for their settings and the window's body as
    // their parent, so both exist before BuildRows.
    panel->binder_ = object->Add<GameSettingBinder>(BuiltInSettings());
    panel->main = Kit::Modal("Setting",
                             {.title = "设置",
                              .size = kWindowSize,
                              .order = CanvasOrder::kSettings,
                              .onClose = {panel, &SettingPanel::CloseSetting}},
                             object);
    panel->BuildRows();
    panel->BuildButtons(inRun);
    return panel;
}

void SettingPanel::BuildRows() {
    const auto column = Kit::Column(main->Body(), Fill({0, 6, 0, kFooterHeight}));
    for (const IntSettingBinding& setting : binder_->Settings()) {
        const auto row = Kit::Group(column, setting.KeyID, At(Vec2(0), kRowSize))->Object();
        // The option names decide the kind of row: the volumes and the battle speed have none and
        // show numbers, the others show a name for each value.
        if (setting.options.empty()) {
            row->Add<SettingNumSelector>(setting, binder_);
        } else {
            row->Add<SettingTextSelector>(setting, binder_);
        }
    }
}

// In a run the row holds five buttons, 5 x 98 + 4 x 6 = 514 wide, which fits the window's 540; a
// sixth of this size would not. Outside a run there are three.
void SettingPanel::BuildButtons(bool inRun) {
    Kit::Divider(main->Body(), At(Anchor::kBottom, {0, kFooterHeight - 10}, {kRowSize.x, 12}));
    const auto row =
        Kit::Row(main->Body(), At(Anchor::kBottom, {0, 4}, {kWindowSize.x, kButtonSize.y}), {.spacing = 6});
    const Placement size = At(Vec2(0), kButtonSize);
    Kit::Button(row, "ResetSettings", "恢复默认", size, {this, &SettingPanel::ResetToDefault});
    if (inRun) {
        Kit::Button(row, "Reload", "读取存档", size, {this, &SettingPanel::SL})
            ->Object()
            ->Add<UIInfo>(
                "回到上一次自动存档。\n进入地图、战斗、商店、篝火等地点时会自动存档。\n"
                "事件里的选择，到下一个地点时才一并存下。");
        Kit::Button(row, "BackToMenu", "返回主菜单", size, {this, &SettingPanel::BackToMenu});
    }
    Kit::Button(row, "ClearInput", "重置输入", size, {this, &SettingPanel::ClearInput})
        ->Object()
        ->Add<UIInfo>("点击没有反应时，放开所有被占住的输入。");
    Kit::DangerButton(row, "QuitGame", "退出游戏", size, {this, &SettingPanel::CloseGame});
}

void SettingPanel::OpenSetting() {
    // Rows are built without a value text, so they are filled here before the window shows. This
    // also picks up values that changed while it was closed.
    RefreshBindings();
    main->Open();
    MyInput::Handle(kHandle);
}

void SettingPanel::CloseSetting() {
    main->Close();
    MyInput::ReturnHandle(kHandle);
}

void SettingPanel::SL() {
    // A load already pending is tested first, so the saved run is not handed over a second time.
    // If either test fails, the window stays open and nothing is loaded.
    if (GameSceneManager::IsLoadPending() || !SavedRun::HandOver()) return;
    // Closing comes before the reload so that the input handle is given back first.
    CloseSetting();
    GameSceneManager::ReloadCurrentScene(false);
}

void SettingPanel::CloseGame() { Application::Quit(); }

void SettingPanel::ClearInput() {
    MyInput::CLear();
    // The window stays open, and keeps the game behind it from answering until it closes.
    if (main->IsOpen()) MyInput::Handle(kHandle);
}

void SettingPanel::BackToMenu() { GameSceneManager::LoadScene(SceneNames::kMenu, true); }

// The binder does not tell the rows about a change, so they must be refreshed here or they would
// go on showing the old values.
void SettingPanel::ResetToDefault() const {
    binder_->ResetToDefault();
    RefreshBindings();
}

// Rows are found by their base class, so both kinds are reached and a new kind needs no change
// here.
void SettingPanel::RefreshBindings() const {
    for (const auto& element : main->Object()->GetAllInChildren<SettingElementBase>()) element->RefreshFromBinding();
}

void SettingPanel::LateUpdate() {
    // Whoever holds the input: a battle goes on behind the window and takes handles of its own.
    if (main->IsOpen() && Input::GetKeyDown(Key::Escape)) CloseSetting();
}

// A panel can be destroyed while its window is open, without passing through CloseSetting; the
// handle would then stay taken.
void SettingPanel::OnDestroy() { MyInput::ReturnHandle(kHandle); }
