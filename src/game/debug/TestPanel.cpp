/*
 * Lays out a heading and three buttons along the top of the parent, each button tied to a static
 * function. No state is kept, so the handlers find the services they need when clicked.
 */
#include "game/debug/TestPanel.h"

#include "engine/core/Log.h"
#include "game/effects/widgets/Kit.h"
#include "game/events/GameEventMgr.h"
#include "game/services/input/MyInput.h"

namespace {

constexpr const char* kTestEvent = "graffiti_commission";

} // namespace

void TestPanel::Build(const Ref<SceneObject>& parent) {
    constexpr Vec2 kSize{96, 24};
    Kit::Label(parent, "控制台", At(Anchor::kTopLeft, {18, -12}, kSize), FontSize::kHeading, Palette::kSun,
               Align::Left);
    // The offsets from the right edge, -16, -120 and -224, step by 104: a width of 96 and a gap of
    // 8. A further button would go at -328.
    Kit::Button(parent, "OpenSetting", "设置", At(Anchor::kTopRight, {-224, -12}, kSize), OpenSetting)
        ->SetInteractable(false);
    Kit::Button(parent, "ClearInput", "解除输入锁", At(Anchor::kTopRight, {-120, -12}, kSize), ClearInput);
    Kit::Button(parent, "TESTEvent", "涂鸦事件", At(Anchor::kTopRight, {-16, -12}, kSize), TESTEvent);
}

void TestPanel::ClearInput() { MyInput::CLear(); }

// Shows the event behind the console, which stays open: what the event changes can be looked at at once.
void TestPanel::TESTEvent() {
    const auto events = GameEventMgr::Instance();
    // Logged, where the typed command throws: a click has no console line to answer.
    if (!events) return Log::Error("game event manager is null");
    events->DebugDisplayEventById(kTestEvent, 0);
}

void TestPanel::OpenSetting() {}
