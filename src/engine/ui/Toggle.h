#pragma once
// A control that a click switches on and off.

#include "engine/ui/Control.h"

class Toggle : public Control {
public:
    // `mark` is active while the toggle is on.
    explicit Toggle(const Ref<SceneObject>& mark, bool on = false) : mark_(mark), on_(on) { mark_->SetActive(on); }

    Signal<bool> onValueChanged;

    bool IsOn() const { return on_; }
    void SetOn(bool on, bool notify = true) {
        if (std::exchange(on_, on) == on) return;
        mark_->SetActive(on);
        if (notify) onValueChanged.Invoke(on);
    }

private:
    void OnClicked() override { SetOn(!on_); }

    Ref<SceneObject> mark_;
    bool on_;
};
