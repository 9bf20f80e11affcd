#pragma once
// A control that is clicked.

#include "engine/ui/Control.h"

class Button : public Control {
public:
    Signal<> onClick;

private:
    void OnClicked() override { onClick.Invoke(); }
};
