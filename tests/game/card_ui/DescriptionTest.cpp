/*
 * Covers the path from a description's text to the window beside a hovered object. The first tests
 * expand tokens in braces into names and follow them to further lines about skills, relics and
 * cards. The later ones build the window, measure its strips and place it with its card previews
 * around a target at several screen sizes. The last moves the pointer between two targets to see
 * who owns the window. Lines flattens messages into plain strings, and the geometry helpers work
 * in canvas units, which Canvas::Scale turns into pixels.
 */
#include "engine/platform/Screen.h"
#include "game/card_ui/description/Describer.h"
#include "game/card_ui/description/DescriberMessageUtils.h"
#include "game/card_ui/description/DescriptionElement.h"
#include "game/card_ui/description/DescriptionWindow.h"
#include "game/card_ui/description/DescriptionWindowForCard.h"
#include "game/card_ui/description/RichTextUtils.h"
#include "game/card_ui/description/UIInfo.h"
#include "game/cards/view/UICardDriver.h"
#include "game/effects/widgets/Kit.h"
#include "game/events/UniButton.h"
#include "support/PanelTest.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

class Description : public PanelTest {
protected:
    // A card message carries no text to compare, so it is written as "card " and its name. Other
    // messages lose their rich text tags, which leaves colours and sizes out of the comparison.
    static std::vector<std::string> Lines(std::string_view description) {
        std::vector<std::string> lines;
        for (const DescriberMessage& line : DescriberMessageUtils::BuildMessagesFromDescription(description))
            lines.push_back(line.IsCardMessage() ? "card " + line.CardData->ToString()
                                                 : RichTextUtils::StripRichText(line.Content));
        return lines;
    }
    // TryGetMainWindow comes first so that the answer is false, and MainWindow is not asked, when
    // there is no window yet.
    static bool IsShown() { return Describer::TryGetMainWindow() && Describer::MainWindow()->IsActiveAndEnabled(); }
    static Rect WindowRect() { return RectOf(Describer::MainWindow()->Object())->CanvasRect(); }
    // The comparison is strict, so boxes that only share an edge do not overlap: spans 0 to 10 and
    // 10 to 20 are apart.
    static bool Overlap(Rect a, Rect b) {
        return glm::all(glm::lessThan(a.Min(), b.Max())) && glm::all(glm::lessThan(b.Min(), a.Max()));
    }

    Ref<Canvas> canvas = Canvas::Create("Test");
};

TEST_F(Description, OnlyTokensThatNameSomethingAreReplaced) {
    DefineCard(CardType::Sunflower);
    DefineSkill("Bite", "");
    // The member after "CardType." may differ in case, but the prefix and skill names may not. One
    // star after a skill name is kept in the output, while two stars make the token plain text.
    // Stray braces stay as they are.
    for (const auto& [text, expanded] :
         {std::pair{"a{CardType.sunflower}b", "aSunflowerb"},
          {"{{Bite}}{}", "{Bite}{}"},
          {"}{Bite*}{", "}Bite*{"},
          {"{Bite**}{bite}{cardtype.Sunflower}", "{Bite**}{bite}{cardtype.Sunflower}"},
          {"{CardType.Nope}{ItemType.Scallion}", "{CardType.Nope}{ItemType.Scallion}"}}) {
        EXPECT_EQ(Lines(text).front(), expanded);
    }
    // Exactly two warnings come out: a reference with a proper prefix that leads nowhere is
    // reported, while unknown words such as {bite} pass silently.
    EXPECT_THAT(TakeWarnings(), ElementsAre(EndsWith("Cannot parse card type reference: CardType.Nope"),
                                            EndsWith("Item config not found for reference: ItemType.Scallion")));
}

// An event option's hover lines explain what its label names; the label itself is already on the button.
TEST_F(Description, AnEventOptionExplainsOnlyWhatItsLabelNames) {
    DefineSkill("Root", "holds");
    DefineRelic(ItemType::Scallion, "gives {Root}");
    const auto hoverLines = [this](std::string label) {
        const auto option = UniButton::Build(canvas->Object(), "Option");
        option->Init(std::move(label), [] {}, true);
        std::vector<std::string> lines;
        for (const DescriberMessage& line : option->GetMessage())
            lines.push_back(RichTextUtils::StripRichText(line.Content));
        return lines;
    };
    // The label's own line is left out, but references are still followed: the label names only
    // the relic, and Root is explained because the relic's text mentions it.
    EXPECT_THAT(hoverLines("Take {ItemType.Scallion}"), ElementsAre("Scallion\ngives Root", "[Root]Root\nholds"));
    EXPECT_THAT(hoverLines("Leave quietly"), testing::IsEmpty());
}

TEST_F(Description, LinesFollowTheReferencesDepthFirstAndNeverRepeat) {
    DefineCard(CardType::Sunflower);
    DefineSkill("Inherit", "passes on");
    DefineSkill("Grow", "makes {CardType.Sunflower} with {Root}");
    DefineSkill("Root", "holds");
    DefineSkill("Sting", "hurts");
    DefineRelic(ItemType::Scallion, "gives {Sting} and {Root}");
    // The first line is the description itself. Grow is followed to its end before the relic,
    // although the relic is named first. The star adds ",Inherit" to Grow's text and brings in
    // Inherit's line after Root's. The relic then adds only Sting, since Root has been told.
    EXPECT_THAT(Lines("{ItemType.Scallion}{Grow*}{CardType.Sunflower}{Root}{ItemType.Scallion}"),
                ElementsAre("ScallionGrow*SunflowerRootScallion", "[Grow]Grow*\nmakes Sunflower with Root,Inherit",
                            "card Sunflower", "[Root]Root\nholds", "[Inherit]Inherit\npasses on",
                            "Scallion\ngives Sting and Root", "[Sting]Sting\nhurts"));
}

TEST_F(Description, SkillsThatMentionEachOtherEnd) {
    DefineSkill("Hen", "lays {Egg}");
    DefineSkill("Egg", "hatches {Hen}");
    const auto lines = Lines("{Hen}");
    // The two skills refer to each other, so building the lines ends only if a skill already told
    // is not followed again. The size is asserted because the next check indexes the third line.
    ASSERT_GE(lines.size(), 3U);
    EXPECT_EQ(lines[2], "[Egg]Egg\nhatches Hen");
}

TEST_F(Description, ASkillsMarkBecomesItsIconOrVanishes) {
    DefineSkill("Bite", "")->Icon = "Image/UI/Sun";
    // Only the first mark with a name in it is handled. "[Bite]" turns into its icon, a leading
    // "[Other]" without a skill is removed, and the later "[Other]" stays as text. The empty "[]"
    // is passed over, so the Bite after it still gets its icon.
    Describer::ShowBeside(canvas->Object(), {DescriberMessage("[Bite]a[Other]"), DescriberMessage("[Other]b"),
                                             DescriberMessage("[] [Bite]c")});
    const auto labels = Describer::MainWindow()->Object()->GetAllInChildren<Text>();
    EXPECT_THAT(labels[0]->GetText(),
                testing::AllOf(testing::HasSubstr("<sprite=Image/UI/Sun>"), EndsWith("a[Other]")));
    EXPECT_EQ(labels[1]->GetText(), "b");
    EXPECT_THAT(labels[2]->GetText(),
                testing::AllOf(testing::StartsWith("[] "), testing::HasSubstr("<sprite=Image/UI/Sun>")));
}

// Every strip is as tall as its text needs at the width that the lines share, whichever line set it, wrapped or not.
TEST_F(Description, EachLineIsAsTallAsItsTextAtTheSharedWidth) {
    const std::string longWords =
        "strikes every enemy in its lane and the lanes beside it, twice over, until none stands";
    const std::string longHan = "每回合开始时，对同一行的所有敌人造成伤害，并使它们后退一格，直到没有敌人为止。";
    // The long line comes last in one case and first in others, so the shared width cannot depend
    // on order. The Han text has no spaces to wrap at, and the size tag makes the height differ
    // from that of plain text.
    for (const std::vector<std::string>& contents : {std::vector<std::string>{"short", longWords},
                                                     {longHan, "a\nb", "two words"},
                                                     {"one", "two\nlines here"},
                                                     {longWords + " " + longHan, "<size=150%>big</size> small"}}) {
        const auto window = RectTransform::Create("Window", canvas->Object());
        std::vector<DescriberMessage> messages;
        for (const std::string& content : contents) messages.emplace_back(content);
        const auto lines = DescriptionElement::Build(window->Object(), messages);
        DescriptionElement::Stack(lines, 160);
        for (const auto& line : lines) {
            // The height is compared with what the text asks for at the label's final width, so a
            // strip measured before the width was settled would fail.
            const Ref<RectTransform> label = line->text->GetRect();
            EXPECT_NEAR(label->Height(), line->text->PreferredSize(label->Width()).y, 1e-3f) << line->text->GetText();
        }
        // Each case gets its own window, removed here so that the next starts on an empty canvas.
        window->Object()->Destroy();
    }
}

TEST_F(Description, AtEveryEdgeTheWindowAndItsPreviewsStayOnScreenAndOffTheTarget) {
    const auto cards = DefineCards(3);
    // The run of 400 letters has no space to break at, and the three cards each open a preview
    // window of their own.
    const std::vector<DescriberMessage> lines{std::string(400, 'x'), cards[0], cards[1], cards[2]};
    for (const Vec2Int& size : {Vec2Int(1280, 720), Vec2Int(1024, 768), Vec2Int(2520, 1080)}) {
        Screen::SetSize(size);
        for (const Vec2& corner :
             {Anchor::kTopLeft, Anchor::kTop, Anchor::kRight, Anchor::kBottomRight, Anchor::kCenter}) {
            const auto target = Kit::Group(canvas, "Target", At(corner, Vec2(0), {90, 126}));
            Describer::ShowBeside(target->Object(), lines);
            Step(2);
            std::vector<Rect> boxes{WindowRect()};
            for (const auto& preview : Scene::FindComponents<DescriptionWindowForCard>())
                boxes.push_back(RectOf(preview->Object())->CanvasRect());
            // One window and three previews. Any preview left over from the previous round would
            // raise the count, so this also shows that ShowBeside replaces the earlier ones.
            ASSERT_EQ(boxes.size(), 4U);
            // Read inside the loop because the canvas size follows the screen size set above.
            const Rect screen = Rect::FromCorners(Vec2(0), Canvas::Size());
            for (const Rect& box : boxes) {
                EXPECT_TRUE(screen.Contains(box.Min()) && screen.Contains(box.Max()));
                EXPECT_FALSE(Overlap(box, target->CanvasRect()));
            }
            EXPECT_FALSE(Overlap(boxes[0], boxes[2]));
        }
    }
}

TEST_F(Description, AWindowLargerThanTheScreenKeepsItsBottomEdge) {
    const auto target = Kit::Group(canvas, "Target", At(Anchor::kTop, Vec2(0), {20, 20}));
    // Sixty lines cannot fit, so one edge has to give way. The bottom stays at the padding and the
    // top runs off the screen.
    Describer::ShowBeside(target->Object(), std::vector(60, DescriberMessage("line")));
    EXPECT_GT(WindowRect().height, Canvas::Size().y);
    EXPECT_NEAR(WindowRect().y * Canvas::Scale(), DescriptionWindow::kScreenPadding, 0.01f);
}

TEST_F(Description, HoveringOpensTheWindowAndLosingTheTargetClosesIt) {
    const auto card = CardFactory::CreateUICardDriver(DefineCard(CardType::Sunflower), canvas->Object());
    // The sign is 200 units right of the card at the centre, which is why the pointer goes from
    // 400 to 600.
    const auto sign = Kit::Panel(canvas, "Sign", At({200, 0}, {40, 40}))->Object();
    sign->Add<UIInfo>("help");
    Hover({400, 225});
    StepSeconds(0.1f);
    ASSERT_TRUE(IsShown());
    EXPECT_EQ(Describer::MainWindow()->Target(), card->Object());

    // The card hears that the pointer has left only after the sign has heard that it came.
    Hover({600, 225});
    StepSeconds(0.1f);
    ASSERT_TRUE(IsShown());
    // The card's late exit must not close a window that now belongs to the sign, so a close has to
    // depend on who the current target is.
    EXPECT_EQ(Describer::MainWindow()->Target(), sign);
    // Deactivating the target hides the window at once, with no frame in between. A destroyed
    // target is noticed within the two steps allowed further down.
    sign->SetActive(false);
    EXPECT_FALSE(IsShown());

    Hover({400, 225});
    StepSeconds(0.1f);
    card->Object()->Destroy();
    Step(2);
    EXPECT_FALSE(IsShown());
}

} // namespace
