#pragma once
// Lays out a battle's field: the ground, which becomes a child of its object, and the board on it.

#include "engine/scene/Component.h"

class GridManager;
struct BattleEnvironmentSO;

// Marks where on a ground the board lies.
class BattleGround final : public Component {
public:
    // Stands at the board's centre until the board's size is known.
    Ref<SceneObject> GridStartRoot;
};

class EnvironmentMgr final : public Component {
public:
    void InitEnvironment(const BattleEnvironmentSO& field);

    Ref<GridManager> gridManager;
};
