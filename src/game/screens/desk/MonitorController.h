#pragma once
// Moves a holder to the enabled VirtualMonitor of highest priority. The holder's beam is off while it travels.

#include <vector>

#include "engine/scene/Component.h"

class VirtualMonitor;

class MonitorController final : public Component {
public:
    MonitorController(const Ref<SceneObject>& holder, const Ref<SceneObject>& beam)
        : monitorHold(holder), RayCone(beam) {}

    static void Register(const Ref<VirtualMonitor>& monitor);
    static void Unregister(const Ref<VirtualMonitor>& monitor);
    static void ClearCurrent() { current = nullptr; }
    static const Ref<VirtualMonitor>& Current() { return current; }

    void Update() override;

private:
    void MakeCurrent(const Ref<VirtualMonitor>& monitor);

    static inline std::vector<Ref<VirtualMonitor>> monitors;
    static inline Ref<VirtualMonitor> current;

    Ref<SceneObject> monitorHold;
    Ref<SceneObject> RayCone;
};
