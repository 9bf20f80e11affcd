// The fields on which battles are fought: a mat under the board, and what stands around it on the desk.

#include "engine/render/Light.h"
#include "framework/registry/ObjectTemplate.h"
#include "game/battle/EnvironmentMgr.h"
#include "game/battle/view/TableSprites.h"
#include "game/effects/scenery/FlameFlicker.h"
#include "game/effects/scenery/VirtualDirectLight.h"
#include "game/run/Props.h"

namespace {

// Reaches 0.54 to either side of its middle. The props below have their centres at 0.68 or further
// out, which leaves the cells clear.
constexpr Vec2 kMatSize{1.08f, 1.19f};
// Lifts the root of the cells just off the mat, so that the two do not lie in one plane.
constexpr float kBoardHeight = 0.002f;

// The picture is a file name under Image/Ground. Each field needs the BattleGround added here,
// since its GridStartRoot tells where the board lies.
void LayMat(const Ref<SceneObject>& root, const std::string& picture) {
    LayFlat(root, "Mat", "Image/Ground/" + picture, kMatSize, SortingOrders::kGround);
    root->Add<BattleGround>()->GridStartRoot = root->CreateChild("Board", kUp * kBoardHeight);
}

void StandLamp(const Ref<SceneObject>& root) {
    // The flame is a child of the lamp, so moving the lamp takes its light along.
    const auto lamp = Props::Cutout(root, "OilLamp", {-0.92f, 0, 0.42f}, 0.34f);
    const auto flame = lamp->CreateChild("Flame", {0, 0.2f, 0})->Add<Light>();
    flame->range = 0.9f;
    flame->intensity = 0.8f;
    flame->Object()->Add<FlameFlicker>();
    // The last room's light goes out for it.
    VirtualLight::VirtualDirectLight::Place(root, 0);
}

void BuildCourt(const Ref<SceneObject>& root) {
    LayMat(root, "Court");
    StandLamp(root);
    Props::Cutout(root, "Mushrooms", {-0.7f, 0, 0.66f}, 0.15f);
    Props::Cutout(root, "Gravestone", {0.68f, 0, 0.26f}, 0.2f);
    Props::Cutout(root, "WateringCan", {0.86f, 0, 0.06f}, 0.19f);
    Props::Flat(root, "Shears", {0.7f, 0, -0.1f}, 0.2f, 30);
    Props::Flat(root, "Papers", {-0.95f, 0, 0}, 0.34f, -12);
}

void BuildBeach(const Ref<SceneObject>& root) {
    LayMat(root, "Beach");
    StandLamp(root);
    Props::Cutout(root, "Stones", {-0.7f, 0, 0.66f}, 0.12f);
    Props::Cutout(root, "Reeds", {0.74f, 0, 0.48f}, 0.36f);
    Props::Cutout(root, "Bottle", {0.94f, 0, 0.18f}, 0.19f);
    Props::Cutout(root, "Shells", {0.72f, 0, -0.08f}, 0.1f);
    Props::Flat(root, "Papers", {-0.95f, 0, 0}, 0.34f, 9);
}

} // namespace

// The builders are local to this file, so a field is reached from outside by this name; a new
// field needs a builder and a line here.
REGISTER_TEMPLATE("Ground/Court", BuildCourt);
REGISTER_TEMPLATE("Ground/Beach", BuildBeach);
