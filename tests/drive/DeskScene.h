#pragma once
// A desk with a computer, put together from the components that no room of the game uses, for tests and pictures.
// It needs a main camera. The scene owns its objects.

#include <vector>

#include "engine/scene/SceneObject.h"

class App;
class Computer;
class VirtualMonitor;
class ZibCardWindow;

struct DeskScene {
    static DeskScene Build();

    // The window pixel at which an element of the computer's screen shows.
    Vec2 PointOf(const Ref<SceneObject>& element) const;

    Ref<SceneObject> screen;
    Ref<Computer> computer;
    // The first one opens the window.
    std::vector<Ref<App>> apps;
    Ref<ZibCardWindow> window;
    Ref<SceneObject> lantern;
    Ref<SceneObject> beam;
    std::vector<Ref<VirtualMonitor>> perches;
};
