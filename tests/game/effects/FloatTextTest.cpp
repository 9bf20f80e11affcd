/*
 * Shows floating texts over targets in a small scene and checks which are visible, in what order,
 * colour and place. The tests start texts through ShowFloatText or the panel itself, step the
 * engine, then read the active elements back through Shown and Texts. What they expect depends on
 * how long they step, because texts for one target are spaced out in time and expired elements
 * stay behind for reuse.
 */
#include "engine/core/Lists.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/effects/BuffUIElement.h"
#include "game/effects/FloatTextUI.h"
#include "support/EngineTest.h"

namespace {

using Game::UI::BuffUIElement;
using testing::ElementsAre;
using testing::IsEmpty;

class FloatText : public EngineTest {
protected:
    FloatText() { SceneObject::Create("Eye")->Add<Camera>(); }

    static Ref<SceneObject> Target(float x) {
        const auto target = SceneObject::Create("Target");
        target->SetPosition({x, 0, 2});
        return target;
    }
    std::vector<Ref<BuffUIElement>> Shown() const {
        // Idle elements remain children of the panel after their text has ended, so they have to
        // be filtered out by their active state.
        return Filtered(panel->Object()->GetAllInChildren<BuffUIElement>(),
                        [](const auto& element) { return element->IsActiveAndEnabled(); });
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& element : Shown()) texts.push_back(element->text->GetText());
        return texts;
    }

    Ref<FloatTextUI> panel = FloatTextUI::Build();
};

TEST_F(FloatText, TextsForOneTargetTakeTurnsWhileOthersStartAtOnce) {
    const auto left = Target(-0.2f);
    for (const char* text : {"1", "2", "3"}) ShowFloatText(left, text, "#ffffff");
    ShowFloatText(Target(0.2f), "other", "#ffffff");
    // Neither the unreadable colour nor the null target below may produce a text, now or later:
    // both are absent from all the expected lists.
    ShowFloatText(left, "bad colour", "nonsense");
    ShowFloatText(nullptr, "no target", "#ffffff");
    Step(12);
    EXPECT_THAT(Texts(), ElementsAre("1", "other"));
    // The thirteenth frame brings "2" while "1" is still up, so taking turns delays the start of a
    // text and does not wait for the previous one to end.
    Step();
    EXPECT_THAT(Texts(), ElementsAre("1", "other", "2"));
    StepSeconds(1);
    EXPECT_THAT(Texts(), ElementsAre("1", "other", "2", "3"));
    StepSeconds(1);
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(FloatText, AQueuedTextOutlivesItsTarget) {
    const auto target = Target(0.3f);
    // Worked out before the target is destroyed, since "2" is still queued then and must appear
    // where the target last stood.
    const Vec2 place = Canvas::WorldToCanvas(target->Position());
    ShowFloatText(target, "1", "#ffffff");
    ShowFloatText(target, "2", "#ffffff");
    target->Destroy();
    StepSeconds(0.3f);
    ASSERT_THAT(Texts(), ElementsAre("1", "2"));
    EXPECT_LT(glm::distance(Vec2(Shown()[1]->Object()->Position()), place), 0.01f);
}

TEST_F(FloatText, BuffChangesAreGreenWhenTheyHelp) {
    struct Case {
        BuffCaption buff;
        int delta;
        const char* text;
        bool good;
    };
    // The caption's third value, true, turns the meaning round: +2 is bad and -1 is good. A change
    // of 0 counts as good, and an empty caption leaves "+3" without a trailing space.
    for (const Case& c :
         {Case{{"毒", nullptr, true}, 2, "+2 毒", false}, Case{{"毒", nullptr, true}, -1, "-1 毒", true},
          Case{{"盾"}, -1, "-1 盾", false}, Case{{"盾"}, 0, "0 盾", true}, Case{{}, 3, "+3", true}}) {
        panel->DisplayBuffDelta(Target(0), c.buff, c.delta, FloatTextUtils::Anim_TextDown);
        Step();
        ASSERT_THAT(Texts(), ElementsAre(c.text));
        EXPECT_EQ(Shown()[0]->text->color, c.good ? BuffUIElement::kGoodColor : BuffUIElement::kBadColor) << c.text;
        // Outlasts the text, otherwise the next case would find two elements where it expects one.
        StepSeconds(1.1f);
    }
}

TEST_F(FloatText, ThePoolGrowsAndItsElementsComeBackClean) {
    for (int round = 0; round < 2; ++round) {
        // A new target for each text keeps them out of one another's queue, so all eleven show
        // together.
        for (int i = 0; i < 11; ++i)
            ShowFloatText(Target(0), "x", "#ffffff",
                          round == 0 ? FloatTextUtils::Anim_TextWaveUp : FloatTextUtils::Anim_TextUp);
        Step();
        ASSERT_EQ(Count(Shown()), 11);
        // The first round's wave animation may have moved the text inside its element; a reused
        // one has to start from zero again.
        if (round == 1) EXPECT_EQ(Shown()[0]->text->Object()->LocalPosition(), Vec3(0));
        StepSeconds(2.2f);
    }
    // Twenty-two texts were shown, yet eleven children exist, so the second round created none.
    EXPECT_EQ(panel->Object()->ChildCount(), 11);
}

} // namespace
