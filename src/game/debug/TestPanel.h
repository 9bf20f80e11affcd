#pragma once
// The buttons along the top of the console, for what is tested too often to type. Their parent owns them.

#include "engine/scene/SceneObject.h"

class TestPanel {
public:
    static void Build(const Ref<SceneObject>& parent);

    static void ClearInput();
    static void TESTEvent();
    // The settings have their own gear in every scene, so this button stays greyed and does nothing.
    static void OpenSetting();
};
