/*
 * Creates the battle's ground and builds the board on it; the root must be handed over before
 * Init, which makes the cells its children.
 */
#include "game/battle/EnvironmentMgr.h"

#include "engine/scene/SceneObject.h"
#include "framework/registry/ObjectTemplate.h"
#include "game/battle/GridManager.h"
#include "game/services/definitions/BattleEnvironmentSO.h"

void EnvironmentMgr::InitEnvironment(const BattleEnvironmentSO& field) {
    const auto root = field.GroundTemplate()->Instantiate(Object())->Get<BattleGround>()->GridStartRoot;
    const Vec3 size =
        Vec3(field.ColCount, 0, field.RowCount) * Vec3(gridManager->gridWidth, 0, gridManager->gridLength);
    // Five columns and four rows of unit cells move the root by (-2.5, 0, -2), from the board's
    // centre to its corner.
    root->SetLocalPosition(root->LocalPosition() - size / 2.f);
    gridManager->SetStartRoot(root);
    gridManager->Init(field);
}
