/*
 * Checks the confirm window, the pop-up texts and the loss screen through what a player can click
 * and how long things last. The tests open a window, press named buttons, and compare the numbers
 * that the actions left in notes. Time matters too: windows get 0.3 seconds before they are
 * clicked, and the loss event is held open as a coroutine.
 */
#include "engine/core/Time.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/effects/ConfirmUI.h"
#include "game/effects/DeathPanel.h"
#include "game/effects/PopTextPanel.h"
#include "game/services/input/MyInput.h"
#include "game/services/messages/EventDefine_Game.h"
#include "support/PointerTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Notice : public PointerTest {
protected:
    Notice() { MyInput::CLear(); }
    Action Note(int number) {
        // Captures the fixture, so an action must not run after the test has ended.
        return [this, number] { notes.push_back(number); };
    }

    Ref<ConfirmUI> confirm = ConfirmUI::Build();
    std::vector<int> notes;
};

TEST_F(Notice, OnlyTheLastQuestionIsAnsweredAndOnlyByYes) {
    confirm->ShowConfirmWindow("一", Note(1));
    // Replaces the first question together with its action: the Yes below records 2 and never 1.
    confirm->ShowConfirmWindow("二", Note(2));
    StepSeconds(0.3f);
    EXPECT_FALSE(MyInput::IsEnabled());
    Click("ConfirmYes");
    confirm->ShowConfirmWindow("三", Note(3));
    StepSeconds(0.3f);
    Click("ConfirmCancel");
    EXPECT_THAT(notes, ElementsAre(2));
    EXPECT_TRUE(MyInput::IsEnabled());
    EXPECT_THAT(Clickable(), IsEmpty());
}

TEST_F(Notice, TheLoneButtonRunsItsLastActionOnce) {
    confirm->ShowConfirmButton(Note(1));
    confirm->ShowConfirmButton(Note(2));
    Click("ConfirmButton");
    EXPECT_THAT(notes, ElementsAre(2));
    EXPECT_THAT(Clickable(), IsEmpty());
}

TEST_F(Notice, PopUpsPassEvenWhileTheGameIsPaused) {
    const auto panel = PopTextPanel::Build();
    const auto showing = [&] {
        return std::ranges::count_if(panel->Object()->ChildList(), &SceneObject::IsActiveSelf);
    };
    // With the scale at zero, pop-ups that counted game time would never leave.
    Time::SetScale(0);
    // A text of blanks makes no pop-up, so six calls leave five showing.
    panel->Show("   ");
    for (int i = 0; i < 5; ++i) panel->Show("已保存");
    StepSeconds(1);
    EXPECT_EQ(showing(), 5);
    StepSeconds(0.15f);
    EXPECT_EQ(showing(), 0);
}

TEST_F(Notice, TheLossScreenCoversEverythingAndHoldsTheLossForFourSeconds) {
    DeathPanel::Build();
    confirm->ShowConfirmButton(Note(1));
    const auto loss = Start(EventMgrCoroutine::Trigger<EventDefine_Game::OnGameLose>());
    StepSeconds(3.9f);
    EXPECT_TRUE(loss.IsRunning());
    // The lone button is still open, but the loss screen lies over it and takes its clicks.
    EXPECT_THAT(Clickable(), IsEmpty());
    StepSeconds(0.2f);
    EXPECT_FALSE(loss.IsRunning());
}

} // namespace
