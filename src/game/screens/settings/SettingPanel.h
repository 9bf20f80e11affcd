#pragma once
// The settings window, which it owns. In a run it also reloads the last save and leads back to the menu.

#include "engine/scene/SceneObject.h"

class GameSettingBinder;
class ModalWindow;

class SettingPanel final : public Component {
public:
    // Both start closed, with a GameSettingBinder beside them. A run's has its button in the top right corner.
    static Ref<SettingPanel> BuildForMenu() { return Build(false); }
    static Ref<SettingPanel> BuildForRun();

    void OpenSetting();
    void CloseSetting();
    // Reloads the last run save. Without a usable one, the run goes on.
    void SL();
    void BackToMenu();
    void CloseGame();
    // Frees every input handle, for when a stray one leaves the game deaf to clicks.
    void ClearInput();

    // Late, so that the same press of Escape does not also close a window beneath.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static Ref<SettingPanel> Build(bool inRun);
    void BuildRows();
    void BuildButtons(bool inRun);
    void ResetToDefault() const;
    void RefreshBindings() const;

    Ref<GameSettingBinder> binder_;
    Ref<ModalWindow> main;
};
