#pragma once
// A place, at its object's pose, to which the MonitorController may move its holder while this is enabled.

#include "game/screens/desk/MonitorController.h"

class VirtualMonitor final : public Component {
public:
    explicit VirtualMonitor(int priority = 0) : Priority(priority) {}

    void OnEnable() override { MonitorController::Register(this); }
    void OnDisable() override { MonitorController::Unregister(this); }

    int Priority;
};
