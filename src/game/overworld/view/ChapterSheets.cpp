// The sheets on which the chapters' maps are laid out. Each unrolls when the overworld is entered.

#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "framework/registry/ObjectTemplate.h"
#include "game/effects/widgets/Theme.h"

namespace {

constexpr float kSheetWidth = 3.2f;
constexpr float kSheetHeight = 0.001f;
constexpr float kLighting = 0.6f;
// Where the pictures leave room for the chapter's name.
constexpr Vec3 kTitlePlace{-1.33f, 0.47f, 0};
constexpr float kTitleSize = 0.062f;
// Of the sheet's width of 3.2 this leaves a strip of 0.064.
constexpr float kRolledScale = 0.02f;
constexpr float kUnrollSeconds = 0.7f;
constexpr float kRollUpSeconds = 0.5f;

void BuildSheet(const Ref<SceneObject>& root, const std::string& picture, const std::string& title) {
    const auto sheet = root->CreateChild("Sheet", kUp * kSheetHeight);
    // Lays the upright picture flat on the ground. The children turn with it, so the title's x and
    // y are measured in the plane of the picture.
    sheet->SetLocalRotation(Euler(90, 0, 0));
    sheet->Add<SpriteRenderer>(Sprite::Load(picture), Vec2(kSheetWidth, 0), SortingOrders::kGround)->material.lighting =
        kLighting;
    // Being a child of the sheet, the title is squeezed and stretched along with it. It shares the
    // picture's plane, so the sorting order one higher is what puts it on top.
    sheet->CreateChild("Title", kTitlePlace)
        ->Add<WorldText>(title, Vec2(0), TextStyle{.size = kTitleSize}, Palette::kInk, SortingOrders::kGround + 1);

    const auto animator = root->Add<Animator>();
    animator->AddState("OnEnter", [sheet] {
        // The starting width is set here and not in BuildSheet, so each entry unrolls from the
        // strip, whatever scale the sheet had before.
        sheet->SetLocalScale({kRolledScale, 1, 1});
        return TweenScale(sheet, Axis::X, 1, kUnrollSeconds);
    });
    animator->AddState(
        "OnExit", [sheet] { return TweenScale(sheet, Axis::X, kRolledScale, kRollUpSeconds).SetEase(Ease::InQuad); });
}

void BuildCourt(const Ref<SceneObject>& root) { BuildSheet(root, "Image/Map/Court", "沼边庭院"); }

void BuildBeach(const Ref<SceneObject>& root) { BuildSheet(root, "Image/Map/Beach", "雾海滩涂"); }

} // namespace

// The two chapters differ only in picture and title; size, title place and animation are shared
// through BuildSheet.
REGISTER_TEMPLATE("MapView/Court", BuildCourt);
REGISTER_TEMPLATE("MapView/Beach", BuildBeach);
