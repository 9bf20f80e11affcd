/*
 * Drives simulated mouse input through MyInput and the ray detectors, using one card in front of a
 * camera as the target. Detector callbacks append single characters to a shared trace, so one
 * string comparison checks which events fired and in what order. The frame helpers step the engine
 * first and poll the detector afterwards.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/services/input/MyInput.h"
#include "game/services/input/RayDetector.h"
#include "game/services/input/RayDragDetector.h"
#include "game/services/input/UIRayDetector.h"
#include "support/EngineTest.h"

namespace {

class GameInput : public EngineTest {
protected:
    GameInput() {
        // Handles are static state, so any that an earlier test left behind would block input
        // here.
        MyInput::CLear();
        const auto camera = SceneObject::Create("Camera")->Add<Camera>();
        card->layer = Layer::Card;
        card->SetPosition({0, 0, 5});
        card->Add<Collider>();
        // The pointer now rests on the card, and tests that never move it rely on that.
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
    // "UI" is taken twice, yet a single return below hands input to "confirm": a repeated name
    // does not need a second return.
    for (const char* name : {"UI", "confirm", "UI"}) MyInput::Handle(name);
    Input::InjectMouseButton(kLeftButton, true);
    Step();
    EXPECT_TRUE(MyInput::GetMouseButtonDown(kLeftButton, "UI"));
    EXPECT_FALSE(MyInput::GetMouseButtonDown(kLeftButton));
    MyInput::ReturnHandle("UI");
    MyInput::ReturnHandle("NeverTaken");
    EXPECT_EQ(MyInput::CurrentHandleName(), "confirm");
    MyInput::ReturnHandle("confirm");
    // No step has passed since the press, so it still counts as this frame's button-down.
    EXPECT_TRUE(MyInput::GetMouseButtonDown(kLeftButton));
}

TEST_F(GameInput, HoverIsReportedOnceAndOnlyWithinReach) {
    RayDetector detector(Layer::Card);
    // At 5 the card is entered (+), 6 changes nothing, 150 is out of reach (-), and 5 enters it
    // again (+).
    for (const float distance : {5, 6, 150, 5}) {
        card->SetPosition({0, 0, distance});
        detector.RaycastHoverDetect(Mark('+'), Mark('-'));
    }
    // A destroyed card gives no leave event, so the trace gains no second minus.
    card->Destroy();
    Step();
    detector.RaycastHoverDetect(Mark('+'), Mark('-'));
    EXPECT_EQ(trace, "+-+");
}

TEST_F(GameInput, TheInterfaceDetectorTakesTheTopmostElementOfItsLayersAndIgnoresHandles) {
    const auto canvas = Canvas::Create("Canvas");
    const auto element = [&](const char* name, Layer layer) {
        const auto object = RectTransform::Create(name, canvas->Object(), At(Vec2(0), {100, 40}))->Object();
        object->layer = layer;
        object->Add<Graphic>();
        return object;
    };
    const auto panel = element("Panel", Layer::UI);
    // The badge covers the same rectangle and is added later; only its layer keeps it from being
    // the hit.
    element("Badge", Layer::Card);
    UIRayDetector detector(Layer::UI);
    const auto frame = [&](Vec2 pointer) {
        Input::InjectMouseMove(Canvas::CanvasToScreen(pointer));
        Step();
        detector.RaycastHoverDetect(Mark('+'), Mark('-'));
        detector.OnUIClick(Mark('!'));
    };

    frame({400, 225});
    EXPECT_EQ(detector.GetCurrentHit(), panel);
    MyInput::Handle("Dialog");
    Input::InjectMouseButton(kLeftButton, true);
    frame({400, 225});
    // Leaving the panel adds only the minus. The button is still held but not newly pressed, so
    // there is no second click.
    frame({10, 10});
    EXPECT_FALSE(detector.IsChecked());
    EXPECT_EQ(trace, "+!-");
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
    // The release happens while the handle is held, so the detector must remember its drag and end
    // it on the first update after the return.
    Input::InjectMouseButton(kLeftButton, false);
    frame();
    EXPECT_EQ(trace, "(~");
    MyInput::ReturnHandle("Dialog");
    frame();
    EXPECT_EQ(trace, "(~)");
}

} // namespace
