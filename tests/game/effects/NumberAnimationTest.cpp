/*
 * Checks number labels that roll and flash, and the burst of coins for money gained. The fixture
 * puts a rolling effect on one label; tests change values, interrupt the animation part way, and
 * use ExpectSettled to see that text, colour and scale end where they should. The coin test starts
 * the gain event as a coroutine and watches it with game time stopped.
 */
#include "engine/core/Time.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/effects/AnimatedText.h"
#include "game/effects/MoneyTweenAnimation.h"
#include "game/effects/TextNumberRollEffect.h"
#include "game/effects/widgets/Kit.h"
#include "support/EngineTest.h"

namespace {

class NumberAnimation : public EngineTest {
protected:
    void ExpectSettled(const std::string& text, Color color) {
        StepSeconds(3);
        EXPECT_EQ(label->GetText(), text);
        EXPECT_EQ(label->color, color);
        EXPECT_EQ(label->Object()->LocalScale(), Vec3(1));
    }

    // Has to be declared before roll, whose initialiser adds the effect to this label's object.
    Ref<Text> label = Kit::Label(Canvas::Create("Hud"), "?", Sized(80, 20), 12, Colors::kWhite);
    Ref<TextNumberRollEffect> roll = label->Object()->Add<TextNumberRollEffect>();
};

TEST_F(NumberAnimation, ARollTakesASecondForFiftyAndIsTintedMeanwhile) {
    // The first value appears at once, with nothing to roll from.
    roll->SetValue(7);
    EXPECT_EQ(label->GetText(), "7");
    roll->SetColor(Colors::kRed);
    roll->SetValue(107);
    StepSeconds(1);
    // From 7 at fifty a second, one second reaches 57; the margin of 2 allows for frame steps. The
    // green tint hides the red set above until the roll ends.
    EXPECT_NEAR(std::stoi(label->GetText()), 57, 2);
    EXPECT_EQ(label->color, (Color{0.2f, 1, 0.2f}));
    ExpectSettled("107", Colors::kRed);
}

TEST_F(NumberAnimation, AnInterruptedRollSettlesOnTheLastValue) {
    roll->SetValue(0);
    roll->SetValue(100);
    StepSeconds(1);
    const std::string shown = label->GetText();
    // The new goal equals the number already on show, so there is no distance left to roll, yet
    // the tint and scale must still be undone.
    roll->SetValue(std::stoi(shown));
    ExpectSettled(shown, Colors::kWhite);

    roll->SetValue(0, 60);
    StepSeconds(0.5f);
    // std::stoi stops at the slash, so "25/60" would read as 25.
    const int health = std::stoi(label->GetText());
    roll->SetValue(health, 65);
    ExpectSettled(std::to_string(health) + "/65", Colors::kWhite);

    roll->SetValue(65, 65);
    Step(5);
    // Hidden five frames into the roll, the label must jump to its final value and look instead of
    // keeping a half-finished one.
    label->Object()->SetActive(false);
    ExpectSettled("65/65", Colors::kWhite);
}

TEST_F(NumberAnimation, OverlappingFlashesEndInTheLabelsOwnLook) {
    const auto animated = label->Object()->Add<AnimatedText>();
    StepSeconds(0.2f);
    animated->ChangeText("1");
    StepSeconds(0.15f);
    EXPECT_EQ(label->color, animated->FlashColor);
    // Starts while the label still has the first flash's colour. Taking that as the colour to
    // return to would leave the label tinted for good.
    animated->Flash(Colors::kRed, 0.1f, 0.2f, 0.2f);
    ExpectSettled("1", Colors::kWhite);
}

TEST_F(NumberAnimation, MoreMoneyMakesMoreCoinsWhichKeepRealTime) {
    // Small sums give about a coin for each unit, large ones far fewer: 100 gives 30 and 5000
    // gives 40. A negative sum gives none.
    for (const auto [money, coins] : {std::pair{-1, 0}, {5, 5}, {6, 6}, {7, 8}, {100, 30}, {5000, 40}})
        EXPECT_EQ(MoneyTweenAnimation::CalculateVisualCoinCount(money), coins) << money;
    EXPECT_NEAR(MoneyTweenAnimation::CalculateEmissionDuration(100, 30), 1.27f, 0.01f);

    const auto burst = MoneyTweenAnimation::Build(label->Object());
    const auto flying = [&] {
        return std::ranges::count_if(burst->Object()->GetAllInChildren<UiImage>(),
                                     [](const auto& coin) { return coin->IsActiveAndEnabled(); });
    };
    Time::SetScale(0);
    const auto gain = Start(EventMgrCoroutine::Trigger(EventDefine_Game::OnPlayerGainMoney{.Money = 10}));
    StepSeconds(0.4f);
    // The event stays open while coins fly, so whoever waits for it resumes after the burst.
    EXPECT_TRUE(gain.IsRunning());
    EXPECT_GE(flying(), 4);
    StepSeconds(1.6f);
    EXPECT_FALSE(gain.IsRunning());
    EXPECT_EQ(flying(), 0);
}

} // namespace
