#pragma once
// A control that shows the chosen one of several options, and on a click a list of them all above everything else.
// It owns the open list; what the list looks like is up to its builder.

#include "engine/ui/Control.h"

class Text;

class Dropdown : public Control {
public:
    // Makes the list under `parent`, with rows that call Choose, and returns it. The drop-down places it.
    using ListBuilder = std::function<Ref<RectTransform>(Dropdown& dropdown, const Ref<SceneObject>& parent)>;

    Dropdown(const Ref<Text>& caption, ListBuilder buildList);

    Signal<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    void SetValue(int index, bool notify = true);
    // Closes the list and sets the value.
    void Choose(int index);
    bool IsOpen() const { return static_cast<bool>(popup_); }
    void Close();

    void OnDisable() override;

private:
    void OnClicked() override;

    Ref<Text> caption_;
    ListBuilder buildList_;
    Ref<SceneObject> popup_;
    std::vector<std::string> options_;
    int value_ = 0;
};
