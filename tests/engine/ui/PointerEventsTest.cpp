/*
 * Sends clicks, drags and hovers through the interface and into the world behind it, and checks
 * which target answers. Buttons write their names into one list, so its order shows who was
 * clicked and a missing name shows a press that was refused. Later tests compare the quick ways of
 * finding a target with the plain ones: a repeated ray on a collider, the sorted view of the
 * interface, and the search for a single target.
 */
#include "engine/core/Lists.h"
#include "engine/input/PointerTrigger.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ModalBlocker.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiPicking.h"
#include "support/PointerTest.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Where a button made without an offset lies, so tests can aim at it with a bare point.
constexpr Vec2 kMiddle{400, 225};

class PointerEventsTest : public PointerTest {
protected:
    PointerEventsTest() { SceneObject::Create("Camera")->Add<Camera>(); }

    Ref<Button> MakeButton(const Ref<Component>& parent, const std::string& name, Vec2 offset = Vec2(0)) {
        const auto object = RectTransform::Create(name, parent->Object(), At(offset, {100, 40}))->Object();
        object->Add<Graphic>();
        const auto button = object->Add<Button>();
        // The name is captured by value, as the listener outlives the argument.
        button->onClick.Add([this, name] { heard.push_back(name); });
        return button;
    }
    static Ref<SceneObject> MakeBox(const std::string& name, float distance, Layer layer) {
        const auto box = SceneObject::Create(name);
        box->layer = layer;
        box->SetPosition({0, 0, distance});
        // The collider measures 1 by default, so a ray along z meets the box half a unit before
        // its distance.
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
    // Turned by 90 degrees, the side of length 4 lies along z: the cell reaches from 7 to 11. A
    // limit of 6 therefore stops short of it.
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
    // What is uncovered under a pointer at rest takes no press for a moment.
    StepSeconds(1);
    // "High" now lets the pointer through, and of the two buttons below, the one made later lies
    // on top. The drag that follows is no click.
    Click(kMiddle);
    Drag(kMiddle, {10, 10});
    late->SetInteractable(false);
    // A disabled button still covers what lies under it, so "Early" does not get this click
    // either.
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
    // Hits neither the window's button nor the chest behind: the blocker swallows it, and the
    // chest loses its hover without the pointer moving.
    Click(kMiddle);
    EXPECT_FALSE(trigger->IsHovered());
    EXPECT_FALSE(Physics::Raycast({}));
    EXPECT_THAT(Clickable(), ElementsAre("Close"));

    Click("Close");
    EXPECT_THAT(Clickable(), UnorderedElementsAre("Hud", "Chest"));
    Click("Chest");
    EXPECT_THAT(heard, ElementsAre("Close", "Chest"));
}

// A window that opens where the player was clicking, as the ending opens where the last line's box stood, takes no
// click of that rhythm; one aimed at it, or one a moment later, it takes.
TEST_F(PointerEventsTest, WhatOpensUnderAPointerAtRestTakesNoPressForAMoment) {
    // Each case gives how far the pointer moves and how long it waits before pressing on the new
    // window. Moving by 2 still counts as resting, moving by 30 does not; waiting 0.2 seconds is
    // too short, 0.5 is enough.
    const struct {
        const char* click;
        Vec2 nudge;
        float after;
        bool taken;
    } cases[] = {
        {"where the last one was", Vec2(0), 0, false},
        {"a hair beside it", Vec2(2, 0), 0.2f, false},
        {"after moving in it", Vec2(30, 0), 0, true},
        {"a moment later", Vec2(0), 0.5f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.click);
        heard.clear();
        const auto line = MakeButton(canvas, "Line");
        line->onClick.Add([&] { line->Object()->Destroy(); });
        Click(kMiddle);
        StepSeconds(0.4f);
        const auto ending = MakeButton(Canvas::Create("EndingCanvas", 1), "Ending");
        // Makes the button 200 by 80, so a pointer moved by 30 is still inside it and only the
        // movement decides.
        ending->Object()->SetLocalScale(2);
        Step(4);
        // While the press would be refused, the button is not offered as clickable either.
        EXPECT_THAT(Clickable(), testing::Not(testing::Contains("Ending")));
        StepSeconds(c.after);
        Click(kMiddle + c.nudge);
        EXPECT_EQ(Contains(heard, "Ending"), c.taken);
        ending->Object()->Parent()->Destroy();
        // Takes the pointer away and lets the destruction happen, so the next case does not begin
        // with a pointer resting on old buttons.
        Hover(Vec2(0));
        Step();
    }
}

// What a player's click rebuilds or brings under the pointer in the window being clicked, as the next card of a store
// or the console's buttons, takes the next click of a quick rhythm: that click is the player's, not a stray one.
TEST_F(PointerEventsTest, WhatAClickRebuildsInItsOwnWindowTakesTheNextClick) {
    const struct {
        const char* after;
        bool uncover;
    } cases[] = {{"rebuilding itself", false}, {"uncovering a neighbour", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        heard.clear();
        const auto below = MakeButton(canvas, "Below");
        Ref<Button> first = MakeButton(canvas, "First");
        // Destruction waits for the end of the frame, so "First" can still build its successor. In
        // the other case nothing is built and "Below" comes to light.
        first->onClick.Add([&] {
            first->Object()->Destroy();
            if (!c.uncover) MakeButton(canvas, "Again");
        });
        Click(kMiddle);
        Step(4);
        // Shorter than the wait that a newly opened window asks for, so these clicks count only
        // because the player's own click caused the change.
        StepSeconds(0.15f);
        Click(kMiddle);
        StepSeconds(0.15f);
        Click(kMiddle);
        EXPECT_THAT(heard, ElementsAre("First", c.uncover ? "Below" : "Again", c.uncover ? "Below" : "Again"));
        canvas->Object()->DestroyChildren();
        Hover(Vec2(0));
        Step();
    }
}

TEST_F(PointerEventsTest, APartlyCoveredTargetIsListedWithAPointThatHitsIt) {
    MakeButton(canvas, "Hidden", {30, 0});
    MakeButton(canvas, "Peeking");
    MakeButton(canvas, "Cover", {30, 0});
    // "Cover" hides "Hidden" entirely but leaves a strip 30 wide at the left of "Peeking". Its
    // middle is covered, so the listed point must lie in that strip.
    EXPECT_THAT(Clickable(), UnorderedElementsAre("Peeking", "Cover"));
    Click("Peeking");
    EXPECT_THAT(heard, ElementsAre("Peeking"));
}

TEST_F(PointerEventsTest, ARayCastAgainSeesEveryChangeToTheCollider) {
    const auto box = MakeBox("Box", 5, Layer::Card);
    const auto collider = box->Get<Collider>();
    // Off the middle by 0.3, so that a box less than 0.6 wide is missed.
    const Ray ray{Vec3(0.3f, 0, 0), kForward};
    // The changes add up, so their order matters; no distance means that the ray misses. Once
    // turned, the box has its x side along the ray: stretched by 3 it begins at 3 - 1.5 = 1.5, and
    // with a size of 1.5 at 3 - 2.25 = 0.75. A depth of 0.5 then lies across the ray and reaches
    // only 0.25 to each side.
    const struct {
        const char* change;
        std::function<void()> make;
        std::optional<float> distance;
    } cases[] = {
        {"none", [] {}, 4.5f},
        {"moved nearer", [&] { box->SetPosition({0, 0, 3}); }, 2.5f},
        {"stretched", [&] { box->SetLocalScale({3, 1, 1}); }, 2.5f},
        {"turned", [&] { box->SetRotation(Euler(0, 90, 0)); }, 1.5f},
        {"squashed flat", [&] { box->SetLocalScale({3, 0, 1}); }, std::nullopt},
        {"grown back", [&] { box->SetLocalScale({3, 1, 1}); }, 1.5f},
        {"narrowed", [&] { collider->size = Vec3(1, 1, 0.5f); }, std::nullopt},
        {"deepened", [&] { collider->size = Vec3(1.5f, 1, 1); }, 0.75f},
        {"shifted aside", [&] { collider->center = Vec3(0, 1, 0); }, std::nullopt},
        {"shifted back", [&] { collider->center = Vec3(0); }, 0.75f},
        {"carried by its parent",
         [&] {
             // Reparenting keeps the world pose, so only the holder's move of 1 adds to the
             // distance: 0.75 becomes 1.75.
             box->SetParent(SceneObject::Create("Holder"));
             box->Parent()->SetPosition({0, 0, 1});
         },
         1.75f},
    };
    // Each change is followed by the same ray as before it, which must not be answered as before.
    for (const auto& [change, make, distance] : cases) {
        make();
        const std::optional<float> hit = collider->Intersect(ray);
        ASSERT_EQ(hit.has_value(), distance.has_value()) << change;
        if (hit) EXPECT_NEAR(*hit, *distance, 1e-4) << change;
        EXPECT_EQ(collider->Intersect(ray), hit) << change;
    }
    // A different ray must get its own answer, and the earlier ray must still hit after it.
    EXPECT_FALSE(collider->Intersect({Vec3(5, 0, 0), kForward}));
    EXPECT_TRUE(collider->Intersect(ray));
}

// The sorted view that the search for targets uses must give what the pointer itself finds, at every point.
TEST_F(PointerEventsTest, TheSearchForTargetsSeesTheInterfaceAsThePointerDoes) {
    // The buttons overlap and add the cases where two ways of picking could differ: a higher
    // canvas, a transparent group, a mask that cuts off the top 10 of "Masked", a destroyed button
    // and a turned one.
    const auto high = Canvas::Create("High", 5);
    MakeButton(high, "Over", {-60, 0});
    const auto faded = MakeButton(high, "Faded", {60, 0});
    faded->Object()->Add<CanvasGroup>()->alpha = 0;
    const auto framed = RectTransform::Create("Frame", canvas->Object(), At({0, 40}, {120, 60}))->Object();
    framed->Add<RectMask>();
    MakeButton(framed->Get<RectTransform>(), "Masked", {0, 20});
    MakeButton(canvas, "Low");
    MakeButton(canvas, "Later", {20, 10});
    MakeButton(canvas, "Gone", {-20, -10})->Object()->Destroy();
    const auto turned = MakeButton(canvas, "Turned", {0, -60});
    turned->Object()->SetRotation(Euler(0, 0, 30));
    Step();

    // Probes a grid of points around the middle, taking the front of the full list as the truth.
    // The sorted view is built afresh on each call, because the interface has changed in between.
    // A failed ASSERT ends only this lambda, not the test.
    const auto agree = [](const char* when) {
        const UiStack stack;
        for (float x = 250; x <= 550; x += 7) {
            for (float y = 100; y <= 350; y += 7) {
                const Vec2 point = Canvas::CanvasToScreen({x, y});
                const auto all = UiPicking::At(point);
                const Ref<SceneObject> top = all.empty() ? nullptr : all.front();
                ASSERT_EQ(UiPicking::TopAt(point), top) << when << " at " << x << ", " << y;
                ASSERT_EQ(stack.TopAt(point), top) << when << " at " << x << ", " << y;
            }
        }
    };
    agree("open");
    MakeBox("Box", 5, Layer::Card)->SetPosition({0.5f, 0, 5});
    // Lies exactly under "Cover", made next, so the search at the end must not find it.
    const auto covered = MakeButton(canvas, "Covered", {20, 10})->Object();
    MakeButton(canvas, "Cover", {20, 10});
    const auto targets = PointerEvents::Targets();
    ASSERT_GT(targets.size(), 5u);
    // Each target in the full list must also be found when searched for alone, and with the same
    // point to press.
    for (const PointerTarget& wanted : targets) {
        const auto found =
            PointerEvents::FindTarget([&](const Ref<SceneObject>& object) { return object == wanted.object; });
        ASSERT_TRUE(found) << wanted.object->name;
        EXPECT_EQ(found->point, wanted.point) << wanted.object->name;
    }
    EXPECT_FALSE(PointerEvents::FindTarget([&](const Ref<SceneObject>& object) { return object == covered; }));

    // Order 3 puts the window between the two canvases, so "High" stays reachable above it while
    // the lower canvas is blocked.
    const auto modal = Canvas::Create("Modal", 3);
    modal->Object()->Add<ModalBlocker>();
    MakeButton(modal, "Dialog", {0, 30});
    agree("under a modal window");
}

} // namespace
