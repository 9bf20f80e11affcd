#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/services/input/MyInput.h"
#include "game/services/input/RayDetector.h"
#include "game/services/input/RayDragDetector.h"
#include "support/EngineTest.h"

namespace {

class GameInput : public EngineTest {
protected:
    GameInput() {
        MyInput::CLear();
        const auto camera = SceneObject::Create("Camera")->Add<Camera>();
        card->layer = Layer::Card;
        card->SetPosition({0, 0, 5});
        card->Add<Collider>();
        Input::InjectMouseMove(camera->WorldToScreen(card->Position()));
        Step();
    }
    HoverEvent Mark(char letter) {
        return [this, letter] { trace += letter; };
    }

    Ref<SceneObject> card = SceneObject::Create("Card");
    std::string trace;
};

TEST_F(GameInput, OnlyTheCurrentHandleHearsInput) {
    for (const char* name : {"UI", "confirm", "UI"}) MyInput::Handle(name);
    Input::InjectMouseButton(kLeftButton, true);
    Step();
    EXPECT_TRUE(MyInput::GetMouseButtonDown(kLeftButton, "UI"));
    EXPECT_FALSE(MyInput::GetMouseButtonDown(kLeftButton));
    MyInput::ReturnHandle("UI");
    MyInput::ReturnHandle("NeverTaken");
    EXPECT_EQ(MyInput::CurrentHandleName(), "confirm");
    MyInput::ReturnHandle("confirm");
    EXPECT_TRUE(MyInput::GetMouseButtonDown(kLeftButton));
}

TEST_F(GameInput, HoverIsReportedOnceAndOnlyWithinReach) {
    RayDetector detector(Layer::Card);
    for (const float distance : {5, 6, 150, 5}) {
        card->SetPosition({0, 0, distance});
        detector.RaycastHoverDetect(Mark('+'), Mark('-'));
    }
    card->Destroy();
    Step();
    detector.RaycastHoverDetect(Mark('+'), Mark('-'));
    EXPECT_EQ(trace, "+-+");
}

TEST_F(GameInput, ADragReleasedUnderAHandleEndsWhenInputIsBack) {
    RayDragDetector detector(Layer::Card, Mark('('), Mark('~'), Mark(')'));
    const auto frame = [&] {
        Step();
        detector.OnUpdate();
    };
    Input::InjectMouseButton(kLeftButton, true);
    frame();
    frame();
    MyInput::Handle("Dialog");
    Input::InjectMouseButton(kLeftButton, false);
    frame();
    EXPECT_EQ(trace, "(~");
    MyInput::ReturnHandle("Dialog");
    frame();
    EXPECT_EQ(trace, "(~)");
}

} // namespace
