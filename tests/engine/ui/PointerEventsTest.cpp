#include "engine/input/PointerTrigger.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ModalBlocker.h"
#include "support/PointerTest.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr Vec2 kMiddle{400, 225};

class PointerEventsTest : public PointerTest {
protected:
    PointerEventsTest() { SceneObject::Create("Camera")->Add<Camera>(); }

    Ref<Button> MakeButton(const Ref<Component>& parent, const std::string& name, Vec2 offset = Vec2(0)) {
        const auto object = RectTransform::Create(name, parent->Object(), At(offset, {100, 40}))->Object();
        object->Add<Graphic>();
        const auto button = object->Add<Button>();
        button->onClick.Add([this, name] { heard.push_back(name); });
        return button;
    }
    static Ref<SceneObject> MakeBox(const std::string& name, float distance, Layer layer) {
        const auto box = SceneObject::Create(name);
        box->layer = layer;
        box->SetPosition({0, 0, distance});
        box->Add<Collider>();
        return box;
    }

    Ref<Canvas> canvas = Canvas::Create("Canvas");
    std::vector<std::string> heard;
};

TEST_F(PointerEventsTest, RaysRespectLayersDistanceAndTransforms) {
    const auto card = MakeBox("Card", 5, Layer::Card);
    const auto cell = MakeBox("Cell", 9, Layer::Grid);
    cell->SetLocalScale({4, 1, 1});
    cell->SetRotation(Euler(0, 90, 0));
    EXPECT_EQ(Physics::Raycast({}).object, card);
    EXPECT_NEAR(Physics::Raycast({}, Layer::Grid).distance, 7, 1e-4);
    EXPECT_FALSE(Physics::Raycast({}, Layer::Grid, 6));
    card->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({}, Layer::Card));
}

TEST_F(PointerEventsTest, OnlyTheTopmostReachableElementIsClicked) {
    const auto high = Canvas::Create("High", 5);
    const auto group = high->Object()->Add<CanvasGroup>();
    MakeButton(high, "High");
    MakeButton(canvas, "Early");
    const auto late = MakeButton(canvas, "Late");
    Click(kMiddle);
    group->blocksRaycasts = false;
    Click(kMiddle);
    Drag(kMiddle, {10, 10});
    late->SetInteractable(false);
    Click(kMiddle);
    EXPECT_THAT(heard, ElementsAre("High", "Late"));
}

TEST_F(PointerEventsTest, AModalWindowBlocksButtonsCollidersAndRaysUntilItIsGone) {
    const auto trigger = MakeBox("Chest", 5, Layer::Default)->Add<ClickTrigger>();
    trigger->onClick.Add([this] { heard.emplace_back("Chest"); });
    MakeButton(canvas, "Hud", {300, 0});
    Hover(kMiddle);
    EXPECT_TRUE(trigger->IsHovered());

    const auto modal = Canvas::Create("Modal", 5);
    modal->Object()->Add<ModalBlocker>();
    MakeButton(modal, "Close", {0, -150})->onClick.Add([&] { modal->Object()->Destroy(); });
    Click(kMiddle);
    EXPECT_FALSE(trigger->IsHovered());
    EXPECT_FALSE(Physics::Raycast({}));
    EXPECT_THAT(Clickable(), ElementsAre("Close"));

    Click("Close");
    EXPECT_THAT(Clickable(), UnorderedElementsAre("Hud", "Chest"));
    Click("Chest");
    EXPECT_THAT(heard, ElementsAre("Close", "Chest"));
}

TEST_F(PointerEventsTest, APartlyCoveredTargetIsListedWithAPointThatHitsIt) {
    MakeButton(canvas, "Hidden", {30, 0});
    MakeButton(canvas, "Peeking");
    MakeButton(canvas, "Cover", {30, 0});
    EXPECT_THAT(Clickable(), UnorderedElementsAre("Peeking", "Cover"));
    Click("Peeking");
    EXPECT_THAT(heard, ElementsAre("Peeking"));
}

} // namespace
