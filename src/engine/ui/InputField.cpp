/*
 * Edits one line of code points and mirrors it in a label that slides under its parent's mask.
 * Typing, deleting and SetText go through Change, which filters and cuts the text, updates the
 * label and then places the caret. The focus is one reference shared by all fields, and Update
 * reads the keyboard only for the field that holds it.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace {

constexpr float kCaretWidth = 1;
constexpr float kCaretHeightInEms = 1.15f;
// A whole cycle: the caret is lit for the first half and dark for the second.
constexpr double kBlinkSeconds = 1;

Ref<InputField> focused;

} // namespace

InputField::InputField(const Ref<Text>& label, const Ref<SceneObject>& placeholder)
    : label_(label), placeholder_(placeholder) {}

void InputField::OnAttached() {
    Control::OnAttached();
    label_->SetRichText(false);
    label_->SetWrap(false);
    label_->SetAlign(Align::Left);
    const Vec2 size(kCaretWidth, label_->Style().size * kCaretHeightInEms);
    const auto caret = RectTransform::Create("Caret", label_->Object(), At(Anchor::kLeft, Vec2(0), size));
    caretMark_ = caret->Object()->Add<UiImage>(nullptr, label_->color);
    caretMark_->raycastTarget = false;
    caretMark_->SetEnabled(false);
}

std::string InputField::GetText() const { return ToUtf8(text_); }

// The limit serves as a caret position at or past the end, which SetCaretPosition clamps to the
// text's length.
void InputField::SetText(std::string_view text, bool notify) { Change(ToCodePoints(text), characterLimit, notify); }

void InputField::Change(std::u32string text, int caret, bool notify) {
    std::erase_if(text, [](char32_t code) { return code < U' '; });
    text.resize(std::min(Count(text), characterLimit));
    const bool changed = std::exchange(text_, text) != text;
    // The label must have the new text before the caret is placed, because CaretX measures the
    // label's characters.
    label_->SetText(GetText());
    if (placeholder_) placeholder_->SetActive(text_.empty());
    SetCaretPosition(caret);
    if (changed && notify) onValueChanged.Invoke(GetText());
}

float InputField::CaretX(int position) const {
    return position == 0 ? 0 : label_->CharacterRect(position - 1).Max().x - label_->GetRect()->LocalRect().x;
}

void InputField::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, Count(text_));
    // Restarting the blink keeps the caret lit while it moves.
    caretMovedAt_ = Time::RealNow();
    const float x = CaretX(caret_);
    caretMark_->GetRect()->SetAnchoredPosition({x, 0});

    // The label's rectangle grows with the text, so that it stays drawn however far it slides.
    const Ref<RectTransform>& line = label_->GetRect();
    const float room = std::max(RectOf(line->Object()->Parent())->Width() - kCaretWidth, 0.f);
    const float overflow = std::max(CaretX(Count(text_)) - room, 0.f);
    // The slide changes just enough to keep the caret in view. With room 100, text 250 wide and
    // the caret at 180, a slide of 0 becomes 80; moving the caret to 60 then makes it 60. The cap
    // at `overflow` pulls the text back when it gets shorter.
    const float slide = std::min(std::clamp(-line->AnchoredPosition().x, x - room, x), overflow);
    line->Place({Vec2(0), Vec2(1), Anchor::kLeft, {-std::max(slide, 0.f), 0}, {overflow, 0}});
}

void InputField::Focus() {
    if (IsFocused()) return;
    if (focused) focused->Unfocus();
    focused = this;
    focusFrame_ = Time::Frame();
    caretMovedAt_ = Time::RealNow();
}

void InputField::Unfocus() {
    if (IsFocused()) focused = nullptr;
    if (caretMark_) caretMark_->SetEnabled(false);
}

bool InputField::IsFocused() const { return focused == this; }

void InputField::Update() {
    if (!IsFocused()) return;
    caretMark_->SetEnabled(std::fmod(Time::RealNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2);
    // This also skips the test for a press elsewhere, so a field focused from code by a mouse
    // press does not lose the focus in that same frame.
    if (Time::Frame() == focusFrame_) return;
    if (!IsInteractable() || (Input::GetMouseButtonDown(kLeftButton) && !IsHovered())) return Unfocus();
    Edit();
}

void InputField::Edit() {
    if (Input::GetKeyTyped(Key::LeftArrow)) SetCaretPosition(caret_ - 1);
    if (Input::GetKeyTyped(Key::RightArrow)) SetCaretPosition(caret_ + 1);
    if (Input::GetKeyTyped(Key::Home)) SetCaretPosition(0);
    if (Input::GetKeyTyped(Key::End)) MoveCaretToEnd();
    if (Input::GetKeyTyped(Key::Backspace) && caret_ > 0)
        Change(std::u32string(text_).erase(caret_ - 1, 1), caret_ - 1, true);
    // At the end of the text this erases nothing, and Change then sees no difference and does not
    // notify.
    if (Input::GetKeyTyped(Key::Delete)) Change(std::u32string(text_).erase(caret_, 1), caret_, true);
    if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter)) onSubmit.Invoke(GetText());

    if (Input::TypedText().empty()) return;
    // Typed text is cut to the space left before it is inserted; otherwise Change would cut the
    // end of the existing text instead.
    const std::u32string typed = ToCodePoints(Input::TypedText()).substr(0, std::max(characterLimit - Count(text_), 0));
    Change(std::u32string(text_).insert(caret_, typed), caret_ + Count(typed), true);
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (event.button != kLeftButton || !IsInteractable()) return;
    Focus();
    const float x = label_->GetRect()->ScreenToLocal(event.position).x;
    // The caret goes after each character whose centre is left of the press: with characters 10
    // wide, x = 24 gives position 2 and x = 27 gives 3.
    int position = 0;
    while (position < Count(text_) && label_->CharacterRect(position).Center().x < x) ++position;
    SetCaretPosition(position);
}
