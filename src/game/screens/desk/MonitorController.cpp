/*
 * Keeps one static list of monitors, which they join and leave themselves, and looks through it
 * each frame for a better target than the current one. The holder is set moving only when that
 * choice changes.
 */
#include "game/screens/desk/MonitorController.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/screens/desk/VirtualMonitor.h"

namespace {
constexpr float kMoveSeconds = 0.3f;
}

void MonitorController::Register(const Ref<VirtualMonitor>& monitor) { monitors.push_back(monitor); }

void MonitorController::Unregister(const Ref<VirtualMonitor>& monitor) {
    // References that have become empty are dropped along with the one that leaves.
    std::erase_if(monitors, [&](const Ref<VirtualMonitor>& known) { return !known || known == monitor; });
    // With no current monitor, the next Update chooses afresh among those left.
    if (current == monitor) ClearCurrent();
}

void MonitorController::Update() {
    // The search starts from the current monitor and needs a strictly higher priority, so a tie
    // moves nothing: at priority 5, another 5 is passed over and a 6 takes its place.
    Ref<VirtualMonitor> best = current;
    for (const auto& monitor : monitors) {
        if (!best || monitor->Priority > best->Priority) best = monitor;
    }
    if (best && best != current) MakeCurrent(best);
}

void MonitorController::MakeCurrent(const Ref<VirtualMonitor>& monitor) {
    current = monitor;
    // A journey still under way is stopped first, or its tweens would pull against the new ones.
    Tween::KillAll(monitorHold);
    RayCone->SetActive(false);
    TweenMove(monitorHold, monitor->Object()->Position(), kMoveSeconds);
    // The move and the turn take the same time, so the end of the turn stands for the arrival of
    // both.
    const Action showBeam{RayCone, [beam = RayCone] { beam->SetActive(true); }};
    TweenRotate(monitorHold, monitor->Object()->Rotation(), kMoveSeconds).OnComplete(showBeam);
}
