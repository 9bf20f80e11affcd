/*
 * Checks the battle display against the numbers it is fed: the sanity label, the wave bar, the row
 * of incoming enemies, and the scale and position of tooltips over objects in the world. Each test
 * builds one widget, sets a value, steps time so that the widget can settle, and reads the
 * resulting text, colour, fill or rectangle. The world tests create a camera where it stands by
 * default, so an object's z coordinate serves as its distance.
 */
#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"
#include "game/battle/GridManager.h"
#include "game/card_ui/description/DescriptionWindow.h"
#include "game/card_ui/hover/HoverUI.h"
#include "game/card_ui/hud/NextTurnEnemyIndicatorUI.h"
#include "game/card_ui/hud/PlayerStatuUIRenderer.h"
#include "game/card_ui/hud/WaveFlagUI.h"
#include "game/cards/view/UICardDriver.h"
#include "game/effects/TextNumberRollEffect.h"
#include "game/effects/widgets/Kit.h"
#include "support/PanelTest.h"

namespace {

using testing::ElementsAre;

class Hud : public PanelTest {
protected:
    // What each slot of the incoming row holds: a card's type number, or "-" for an empty one.
    static std::vector<std::string> Slots(const Ref<NextTurnEnemyIndicatorUI>& row) {
        std::vector<std::string> slots;
        for (int column = 0;; ++column) {
            // Slots are found by name in the whole scene, and the first missing number ends the
            // list. They must therefore be numbered from 0 without gaps, and a removed slot counts
            // until its object is gone.
            const auto slot = Scene::FindObject("NextWave" + std::to_string(column));
            if (!slot) return slots;
            const auto card = slot->GetInChildren<UICardDriver>();
            slots.push_back(card ? std::to_string(static_cast<int>(card->MergeFormulaCardType())) : "-");
        }
    }

    Ref<Canvas> canvas = Canvas::Create("Hud");
};

TEST_F(Hud, TheSanityTurnsRedBelowSixAndBackAtSix) {
    const auto status = PlayerStatuUIRenderer::Build(canvas->Object());
    const auto label = status->hpText->Object()->Get<Text>();
    // Health goes down to 5 and then up to 6, so the last step shows that red is taken off again
    // and not merely left unset.
    for (const auto& [health, color] : {std::pair{60, Colors::kWhite}, {5, Colors::kRed}, {6, Colors::kWhite}}) {
        status->SetHpText(health, 60);
        // The number rolls towards its new value, so the text is read only after it has had time
        // to arrive.
        StepSeconds(3);
        EXPECT_EQ(label->GetText(), std::to_string(health) + "/60");
        EXPECT_EQ(label->color, color) << health;
    }
}

TEST_F(Hud, TheWaveBarFillsWithWhatIsDoneAndNamesTheLastWave) {
    const auto flag = WaveFlagUI::Build(canvas->Object(), At(Vec2(0), {116, 28}));
    const auto bar = Scene::FindObject("Fill")->Get<UiImage>();
    const auto caption = flag->Object()->GetInChildren<Text>();
    // The bar shows waves done, not waves left: 3 left of 10 fills it to 0.7. With none left it is
    // full and the caption changes from a count to the last wave.
    for (const auto& [rest, fill, text] : {std::tuple{3, 0.7f, "还剩 3 波"}, {0, 1.f, "最后一波"}}) {
        flag->SetProcess(rest, 10);
        StepSeconds(0.5f);
        EXPECT_NEAR(bar->fillAmount, fill, 1e-4);
        EXPECT_EQ(caption->GetText(), text);
    }
}

TEST_F(Hud, TheIncomingRowHasASlotForEachColumnWithItsFirstEnemy) {
    const auto row = NextTurnEnemyIndicatorUI::Build(canvas->Object(), At(Vec2(0), {0, 64}));
    const auto first = DefineCard(CardType{1});
    const auto second = DefineCard(CardType{2});
    row->Show({{1, first}, {1, second}});
    // Without a GridManager the row has three slots. Both enemies are in column 1, and the first
    // one given takes the slot.
    EXPECT_THAT(Slots(row), ElementsAre("-", "1", "-"));

    SceneObject::Create("Board")->Add<GridManager>()->Width = 5;
    // The columns come in reverse order here, and each card still lands in its own. The five slots
    // follow the board's width, and nothing of the earlier row remains.
    row->Show({{3, second}, {1, first}});
    EXPECT_THAT(Slots(row), ElementsAre("-", "1", "-", "2", "-"));
    row->Clear();
    // The slots are looked for only after a frame has passed, as Clear may leave their objects in
    // the scene until then.
    Step();
    EXPECT_THAT(Slots(row), ElementsAre());
}

TEST_F(Hud, ATooltipOverTheTableShrinksWithDistanceDownToItsLeast) {
    SceneObject::Create("Camera")->Add<Camera>();
    // The scale stops at both ends: from 10 to 20 it falls only from 0.5 to its least, 0.4, and a
    // near point at 2 gets no more than 1.
    for (const auto& [distance, scale] : {std::pair{10.f, 0.5f}, {20.f, 0.4f}, {2.f, 1.f}}) {
        EXPECT_FLOAT_EQ(DescriptionWindow::GetPerspectiveScale({0, 0, distance}), scale) << distance;
    }
}

TEST_F(Hud, TheHoverRowShrinksWithDistanceWithinTheMessagesLimits) {
    SceneObject::Create("Camera")->Add<Camera>();
    const auto thing = SceneObject::Create("Cover");
    const auto hover = Game::UI::HoverUI::Build();
    const auto root = Scene::FindObject("HoverRoot");
    for (const auto& [distance, scale] : {std::pair{0.25f, 1.2f}, {5.f, 0.5f}}) {
        thing->SetPosition({0, 0, distance});
        // ShowPanel takes the message by move, so each distance needs a new one.
        Game::UI::HoverUIMessage message(thing, false);
        message.AddPanel(MakeShared<Game::UI::HoverPanelInfo>("草坪", "描述"));
        hover->ShowPanel(std::move(message));
        Step();
        EXPECT_FLOAT_EQ(root->LocalScale().x, scale) << distance;
    }
}

TEST_F(Hud, AHoverRowWiderThanTheScreenKeepsItsLeftEdgeFiftyPixelsIn) {
    SceneObject::Create("Camera")->Add<Camera>();
    const auto thing = SceneObject::Create("Cover");
    thing->SetPosition({0, 0, 1});
    Game::UI::HoverUIMessage message(thing, false);
    for (int i = 0; i < 30; ++i) message.AddPanel(MakeShared<Game::UI::HoverPanelInfo>("草坪", "描述"));
    Game::UI::HoverUI::Build()->ShowPanel(std::move(message));
    Step(2);
    const Rect row = RectOf(Scene::FindObject("HoverRoot")->Children().front())->CanvasRect();
    // The row must really be wider than the canvas, or the position of its left edge would prove
    // nothing about the overflow case.
    ASSERT_GT(row.width, Canvas::Size().x);
    EXPECT_NEAR(row.x * Canvas::Scale(), 50, 0.01f);
}

} // namespace
