#pragma once
// A row of the settings window: a name, and a value between two arrows. It edits one key of the binder; its object
// owns the labels and the arrows, which are named "<key>_Left" and "<key>_Right".

#include "engine/scene/SceneObject.h"
#include "game/screens/settings/IntSettingBinding.h"

class GameSettingBinder;
class Text;

class SettingElementBase : public Component {
public:
    SettingElementBase(IntSettingBinding edited, const Ref<GameSettingBinder>& values)
        : setting(std::move(edited)), binder_(values) {}

    void Increase() { StepBy(setting.step); }
    void Decrease() { StepBy(-setting.step); }
    // Shows the binder's value, and hides an arrow that has nowhere to go.
    void RefreshFromBinding() const;

    void OnAttached() override;

protected:
    virtual std::string Describe(int value) const = 0;

    IntSettingBinding setting;

private:
    void StepBy(int amount) const;

    Ref<GameSettingBinder> binder_;
    Ref<Text> valueText;
    Ref<SceneObject> leftButton;
    Ref<SceneObject> rightButton;
};
