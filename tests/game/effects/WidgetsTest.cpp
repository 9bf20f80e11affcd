/*
 * Builds widgets on a canvas, or a sprite in front of a camera, and checks how they answer
 * pointer, key, text and scroll input, layout passes and passing time. Most widgets are clicked by
 * the object name they were built with, so those names tie the building lines to the later clicks.
 * Other input goes to plain screen points, mostly the middle, where a widget built without a
 * position stands.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/widgets/CustomImage.h"
#include "game/effects/widgets/CustomVerticalLayoutGroup.h"
#include "game/effects/widgets/Kit.h"
#include "game/effects/widgets/SpriteButton.h"
#include "game/effects/widgets/SquareImageConstraint.h"
#include "game/effects/widgets/VirtualKeyBoard.h"
#include "support/PointerTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr Vec2 kMiddle{400, 225};

class WidgetsTest : public PointerTest {
protected:
    // Both halves of the key stroke are injected with no step between them, so a widget has to
    // notice a key that is already up again.
    static void Press(Key key) {
        Input::InjectKey(key, true);
        Input::InjectKey(key, false);
    }
    Ref<Canvas> canvas = Canvas::Create("Canvas");
};

TEST_F(WidgetsTest, ASliderFollowsADragBeyondItsEnd) {
    std::vector<float> values;
    Kit::Slider(canvas, "Volume", Sized(200, 20), 0, [&](float value) {
        values.push_back(value);
    })->SetRange(0, 10, true);
    // The press alone sets a value: the middle of 0 to 10 is 5. The drag ends far beyond the
    // slider's right end, where the value stops at 10.
    Drag(kMiddle, {790, 10});
    EXPECT_THAT(values, ElementsAre(5, 10));
}

TEST_F(WidgetsTest, ADropdownClosesOnAChoiceOnAClickOutsideAndWithItsOwner) {
    const auto dropdown = Kit::Dropdown(canvas, "Mode", Sized(120, 24), {"甲", "乙", "丙"}, 0);
    Click("Mode");
    // A row is named after its dropdown plus its index, so Mode2 is the third choice.
    Click("Mode2");
    EXPECT_EQ(dropdown->Value(), 2);
    Click("Mode");
    Click(Vec2(5, 5));
    EXPECT_THAT(Clickable(), ElementsAre("Mode"));
    // The list is opened again so that switching the canvas off has something to close.
    Click("Mode");
    canvas->Object()->SetActive(false);
    EXPECT_THAT(Clickable(), ElementsAre());
}

TEST_F(WidgetsTest, AScrollViewHidesWhatIsOutsideAndADragIsNoClick) {
    const auto view = Kit::ScrollView(canvas, "List", Sized(200, 100));
    view->Content()->Add<VerticalLayout>(LayoutOptions{.stretch = true, .fitHeight = true});
    int clicks = 0;
    for (int i = 0; i < 10; ++i) Kit::Button(view->Content(), std::to_string(i), "", Sized(0, 30), [&] { ++clicks; });
    Step();
    // Rows are 30 high, so row 4 covers 120 to 150 and lies below a view of 100.
    EXPECT_THAT(Clickable(), Not(Contains("4")));
    Drag(kMiddle, kMiddle + Vec2(0, 25));
    EXPECT_NEAR(view->Offset(), 25, 1e-3);
    EXPECT_EQ(clicks, 0);
    Input::InjectScroll(-50);
    StepSeconds(1);
    // Row 9 covers 270 to 300, so it shows whole only from an offset of 200, the end of the list.
    Click("9");
    EXPECT_EQ(clicks, 1);
    // An upward drag on the content raised the offset before. This one, at the right edge, lowers
    // it to 0, as a scroll bar does.
    Drag({495, 180}, {495, 400});
    EXPECT_EQ(view->Offset(), 0);
}

TEST_F(WidgetsTest, AFieldEditsByCodePointInTheOrderTypedAndOnlyWithTheFocus) {
    const auto field = Kit::InputField(canvas, "Name", Sized(120, 24));
    field->characterLimit = 4;
    Click("Name");
    Input::InjectText("沼泽地");
    Press(Key::LeftArrow);
    Press(Key::Backspace);
    // The text is 沼地 with the caret between the two by now, so the limit of 4 leaves room for "<b"
    // and drops ">". Counted in bytes, the first three characters would not have fitted.
    Input::InjectText("<b>");
    Click(Vec2(5, 5));
    Press(Key::Backspace);
    Settle();
    EXPECT_EQ(field->GetText(), "沼<b地");
}

TEST_F(WidgetsTest, TheCustomLayoutStacksActiveChildrenByTheirHeights) {
    const auto list = Kit::Group(canvas, "List", Sized(50, 0));
    const auto layout = list->Object()->Add<CustomVerticalLayoutGroup>();
    EXPECT_EQ(layout->GetPreferredHeight(), 0);
    Kit::Group(list, "Hidden", Sized(10, 99))->Object()->SetActive(false);
    std::vector<Ref<RectTransform>> items;
    for (const float height : {40.f, 60.f, 20.f}) items.push_back(Kit::Group(list, "Item", Sized(10, height)));
    layout->ApplyLayoutToChildren();
    // Positions are child centres below the top, with a gap of 8: 40 + 8 + 30 = 78, then 40 + 8 +
    // 60 + 8 + 10 = 126. The hidden child adds neither height nor gap.
    EXPECT_EQ(items[1]->AnchoredPosition().y, -78);
    EXPECT_EQ(items[2]->AnchoredPosition().y, -126);
    EXPECT_EQ(list->Height(), 136);

    items[0]->Object()->Add<SquareImageConstraint>();
    items[0]->SetWidth(33);
    Step();
    EXPECT_EQ(items[0]->Height(), 33);
}

TEST_F(WidgetsTest, ALockedSpriteButtonIgnoresThePointerButStillLosesItsGlow) {
    SceneObject::Create("Camera")->Add<Camera>();
    const auto object = SceneObject::Create("Start");
    object->SetPosition({0, 0, 5});
    const auto sprite = object->Add<SpriteRenderer>(Sprite::Load("Image/UI/Button"), Vec2(1));
    const auto button = object->Add<SpriteButton>();
    int clicks = 0;
    button->OnClick.Add([&] { ++clicks; });
    Click(kMiddle);
    EXPECT_EQ(sprite->material.emission, button->HighLightEmissionColor);
    button->Lock();
    // The click left the pointer on the button, so it still glows when locked and the glow has to
    // end while the lock holds.
    Hover({5, 5});
    Click(kMiddle);
    EXPECT_EQ(sprite->material.emission, Colors::kBlack);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ACustomImageTintsItsOwnMaterialAndReadsAMissingPropertyAsClear) {
    const auto glowing = Kit::Group(canvas, "Glowing")->Object()->Add<CustomImage>();
    const auto plain = Kit::Group(canvas, "Plain")->Object()->Add<CustomImage>();
    for (const char* property : {"_EmissionColor", "_NoSuchColor"})
        glowing->DOShaderColor(Colors::kRed, property, 0.2f);
    StepSeconds(0.3f);
    EXPECT_EQ(glowing->GetMaterialColor("_EmissionColor"), Colors::kRed);
    EXPECT_EQ(plain->GetMaterialColor("_EmissionColor"), Colors::kBlack);
    EXPECT_FALSE(glowing->HasMaterialProperty("_NoSuchColor"));
    EXPECT_EQ(glowing->GetMaterialColor("_NoSuchColor"), Colors::kClear);
}

TEST_F(WidgetsTest, TheKeyboardTypesUpToItsLimit) {
    float x = 0;
    const auto key = [&](const char* name) {
        const auto face = Kit::Panel(canvas, name, At({x += 40, 0}, {30, 30}));
        return face->Object()->Add<VirtualKey>(face, Kit::Label(face, "", Fill()));
    };
    const auto keyboard = canvas->Object()->Add<VirtualKeyBoard>();
    keyboard->outputText = Kit::Label(canvas, "", Fill());
    keyboard->MaxNameLength = 2;
    keyboard->virtualKeys_upper = {key("A"), key("B")};
    keyboard->BackKey = key("Back");
    keyboard->CleanKey = key("Clean");
    keyboard->ConfrmKey = key("Confirm");
    // Back on the empty text does nothing, then the text goes B, BA, BA again as the limit of 2
    // refuses the third letter, B and BB.
    for (const char* name : {"Back", "B", "A", "A", "Back", "B"}) Click(name);
    EXPECT_EQ(keyboard->outputText->GetText(), "BB");
}

} // namespace
