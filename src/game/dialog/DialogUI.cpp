/*
 * Builds the dialog box and writes one line at a time into it, whole or letter by letter.
 * SetSpeaker sets the portrait and finds a place for the box; Display and DisplayTypewriter write
 * the line and open the box if it is closed; CloseDialog stops the typing, empties the text and
 * hides the box. Update notes where the player last pressed or released, and SetSpeaker uses that
 * point to keep the row in view.
 */
#include "game/dialog/DialogUI.h"

#include "engine/core/Log.h"
#include "engine/text/Typewriter.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/ModalBlocker.h"
#include "game/cards/CardUtils.h"
#include "game/effects/widgets/Kit.h"
#include "game/services/input/MyInput.h"

namespace {

constexpr Vec2 kBoxSize{470, 84};
// Beside a speaker who sits at the top: as tall as the longest line needs at that width.
constexpr Vec2 kCornerBoxSize{300, 108};
constexpr float kSideMargin = 16;
// A box that touches the speaker's chin seems to hide it.
constexpr float kHeadRoom = 8;
// Above and below where the player acted, about half a cell of the board: the row of the cell played stays in view.
constexpr float kPointerRoom = 34;
constexpr Vec2 kPortraitSize{57, 66};
constexpr float kTopMargin = 40;
constexpr float kBottomMargin = 18;
constexpr float kOpenFromScale = 0.92f;
constexpr float kOpenSeconds = 0.16f;
constexpr float kPromptBob = 2;
constexpr float kPromptBobSeconds = 0.45f;

Ref<SceneObject> BuildPrompt(const Ref<UiImage>& box) {
    const auto prompt = Kit::Group(box, "Prompt", At(Anchor::kBottomRight, {-18, 11}, {62, 13}));
    Kit::Label(prompt, "点击继续", Fill({0, 0, 15, 0}), FontSize::kSmallest, Palette::kFadedInk, Align::Right);
    // Placed half the travel too low, so that the arrow swings evenly from 1 below the middle to 1
    // above it.
    const auto arrow = Kit::Icon(prompt, "ArrowDown", At(Anchor::kRight, {0, -kPromptBob / 2}, Vec2(12)))->Object();
    TweenLocalMove(arrow, Axis::Y, arrow->LocalPosition().y + kPromptBob, kPromptBobSeconds)
        .SetLoops(Tween::kForever, LoopType::Yoyo)
        .SetUnscaled()
        .SetAmbient();
    return prompt->Object();
}

// Of a placement at one anchor, inside the whole canvas.
Rect OnCanvas(const Placement& placement) {
    // The lower left corner. On a canvas of 800 by 600, a box of 470 by 84 with anchor and pivot
    // at (0.5, 1) and position (0, -40) has it at (400 - 235, 600 - 40 - 84) = (165, 476).
    const Vec2 corner =
        placement.anchorMin * Canvas::Size() + placement.position - placement.pivot * placement.sizeDelta;
    return Rect::FromCorners(corner, corner + placement.sizeDelta);
}

// True if the box overlaps the head grown by 8 on every side. A gap of 7 is still near, one of
// exactly 8 is not, which is why a box slid aside by just that much can pass.
bool Near(const Rect& box, const Rect& head) {
    return box.x < head.Max().x + kHeadRoom && head.x - kHeadRoom < box.Max().x && box.y < head.Max().y + kHeadRoom &&
           head.y - kHeadRoom < box.Max().y;
}

// Only the height counts: moving a box sideways does not take it off the row.
bool AcrossTheRowOf(const Rect& box, Vec2 pointer) {
    return box.y < pointer.y + kPointerRoom && pointer.y - kPointerRoom < box.Max().y;
}

} // namespace

Ref<DialogUI> DialogUI::Build() {
    const auto root = SceneObject::Create("DialogUI");
    const auto ui = root->Add<DialogUI>();
    ui->mainObject = Canvas::Create("DialogCanvas", CanvasOrder::kDialog, root)->Object();
    // Only the canvas is switched off. This component sits on the root above it, so Update goes on
    // noting presses while the box is closed.
    ui->mainObject->SetActive(false);
    ui->mainObject->Add<ModalBlocker>();

    const auto box = Kit::Panel(ui->mainObject, "DialogBox", At(Anchor::kTop, {0, -kTopMargin}, kBoxSize));
    // The speaker takes a press anywhere; this only makes the box answer the pointer.
    box->Object()->Add<Button>()->look.hovered = Colors::kWhite;
    ui->box_ = box->GetRect();
    ui->portrait_ = Kit::Picture(box, "", At(Anchor::kBottomLeft, {20, 9}, kPortraitSize));
    ui->text = Kit::Label(box, "", Fill({90, 12, 22, 20}), FontSize::kButton, Palette::kInk, Align::Left);
    ui->typewriter = ui->text->Object()->Add<Typewriter>();
    ui->typewriter->onLetter.Add({ui, &DialogUI::OnLetter});
    ui->prompt_ = BuildPrompt(box);
    return ui;
}

// Gathers possible places in order of preference, then searches them up to three times with looser
// demands each time.
void DialogUI::SetSpeaker(Shared<Sprite> portrait, Place place, std::optional<Rect> head,
                          const std::vector<Rect>& spokenOf) {
    portrait_->sprite = std::move(portrait);
    // Tests the stored sprite, because the parameter has been moved from.
    portrait_->Object()->SetActive(portrait_->sprite != nullptr);
    const Placement top = At(Anchor::kTop, {0, -kTopMargin}, kBoxSize);
    const Placement bottom = At(Anchor::kBottom, {0, kBottomMargin}, kBoxSize);
    const Placement asked = place == Place::Top ? top : bottom;
    const Placement other = place == Place::Top ? bottom : top;
    std::vector<Placement> places{asked};
    // Over the table, the box at the top may slide just past whatever it would hide, while it stays on the screen.
    if (place == Place::Top) {
        const Rect at = OnCanvas(top);
        for (const Rect& seen : spokenOf) {
            // Only what the unmoved box would hide suggests a shift. The shifted box may still
            // hide something else, which the search below finds out.
            if (!Near(at, seen)) continue;
            // The shifts put the box just to the right and just to the left of the thing seen. On
            // a canvas 1280 wide the box spans 405 to 875; for something from 400 to 450 they are
            // 450 + 8 - 405 = 53 and 400 - 8 - 875 = -483. The first gives 458 to 928 and is kept,
            // the second would start at -78 and is refused.
            for (const float x : {seen.Max().x + kHeadRoom - at.x, seen.x - kHeadRoom - at.Max().x}) {
                if (at.x + x >= kSideMargin && at.Max().x + x <= Canvas::Size().x - kSideMargin)
                    places.push_back(At(Anchor::kTop, {x, -kTopMargin}, kBoxSize));
            }
        }
    }
    // The order matters, as the search takes the first place that passes: the corners come after
    // the shifted boxes, and the opposite place last.
    places.insert(places.end(), {At(Anchor::kTopLeft, {kSideMargin, -kTopMargin}, kCornerBoxSize),
                                 At(Anchor::kTopRight, {-kSideMargin, -kTopMargin}, kCornerBoxSize), other});
    // Without a known head every place passes.
    const auto clearOfHead = [&](const Placement& at) { return !head || !Near(OnCanvas(at), *head); };
    const auto clearOfBoth = [&](const Placement& at) {
        // The row counts only when the top was asked for and the player has pressed or released at
        // least once.
        return clearOfHead(at) && (place != Place::Top || !actedAt_ || !AcrossTheRowOf(OnCanvas(at), *actedAt_));
    };
    const auto clearOfAll = [&](const Placement& at) {
        return clearOfBoth(at) &&
               std::ranges::none_of(spokenOf, [&](const Rect& seen) { return Near(OnCanvas(at), seen); });
    };
    auto clear = std::ranges::find_if(places, clearOfAll);
    // First what the line speaks of is given up, then the row; the head is given up last.
    if (clear == places.end()) clear = std::ranges::find_if(places, clearOfBoth);
    if (clear == places.end()) clear = std::ranges::find_if(places, clearOfHead);
    // If every place would hide the head, the box goes where it was asked to.
    box_->Place(clear != places.end() ? *clear : asked);
}

void DialogUI::Open() {
    // A further line in an open box must not play the opening again.
    if (IsOpen()) return;
    mainObject->SetActive(true);
    box_->Object()->SetLocalScale(kOpenFromScale);
    TweenScale(box_->Object(), 1, kOpenSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

void DialogUI::Display(const std::string& content) {
    // Stopped first, so that a line still being typed does not write over this one.
    if (typewriter) typewriter->Stop();
    text->SetText(CardUtils::ReplaceStrColor(content));
    Open();
}

void DialogUI::DisplayTypewriter(const std::string& content, Callback<void(char32_t)> onLetter) {
    // On this path onLetter is never called.
    if (!typewriter) return Display(content);
    // Stored before the typing starts, so that the line's first letter already reaches its own
    // callback.
    onLetter_ = std::move(onLetter);
    Open();
    typewriter->ShowText(CardUtils::ReplaceStrColor(content));
}

void DialogUI::CloseDialog() {
    if (typewriter) typewriter->Stop();
    // Line gives an empty string from here until the next line is written.
    text->SetText("");
    mainObject->SetActive(false);
}

bool DialogUI::IsTypewriterShowing() const { return typewriter && typewriter->IsShowing(); }

void DialogUI::SkipTypewriter() {
    if (IsTypewriterShowing()) typewriter->Skip();
}

void DialogUI::Alert(const std::string& content) { Log::Info("UserTip:{}", content); }

bool DialogUI::IsOpen() const { return mainObject->IsActiveSelf(); }

const std::string& DialogUI::Line() const { return text->GetText(); }

void DialogUI::Update() {
    // The prompt to go on shows only when no letters are being typed.
    prompt_->SetActive(!IsTypewriterShowing());
    // Releases count as well as presses, so after a drag the point that stays is where it ended.
    if (MyInput::GetMouseButtonDown(kLeftButton) || MyInput::GetMouseButtonUp(kLeftButton))
        actedAt_ = Canvas::PointerPosition();
}
