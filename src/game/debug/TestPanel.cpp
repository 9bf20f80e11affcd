#include "game/debug/TestPanel.h"

#include "game/debug/commands/BattleCmds.h"
#include "game/effects/widgets/Kit.h"
#include "game/services/input/MyInput.h"

void TestPanel::Build(const Ref<SceneObject>& parent) {
    constexpr Vec2 kSize{96, 24};
    Kit::Label(parent, "控制台", At(Anchor::kTopLeft, {18, -12}, kSize), FontSize::kHeading, Palette::kSun,
               Align::Left);
    Kit::Button(parent, "ClearInput", "解除输入锁", At(Anchor::kTopRight, {-120, -12}, kSize), ClearInput);
    Kit::Button(parent, "TESTEvent", "涂鸦事件", At(Anchor::kTopRight, {-16, -12}, kSize), TESTEvent);
}

void TestPanel::ClearInput() { MyInput::CLear(); }

void TestPanel::TESTEvent() { BattleCmds::OpenEventById("graffiti_commission"); }
