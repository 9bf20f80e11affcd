#pragma once
// A control for typing one line. At most one field has the focus; a click gives it, a press elsewhere takes it.

#include "engine/ui/Control.h"

class Text;

class InputField : public Control {
public:
    // `label` fills a masked parent, in which it slides to keep the caret in view. `placeholder` may be none.
    InputField(const Ref<Text>& label, const Ref<SceneObject>& placeholder);

    // In code points.
    int characterLimit = 256;
    Signal<const std::string&> onValueChanged;
    // Return was pressed; the field keeps the focus.
    Signal<const std::string&> onSubmit;

    std::string GetText() const;
    // Puts the caret at the end.
    void SetText(std::string_view text, bool notify = true);
    int CaretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    void MoveCaretToEnd() { SetCaretPosition(static_cast<int>(text_.size())); }

    // What was typed in this same frame is ignored, so the key that opens a field does not land in it.
    void Focus();
    void Unfocus();
    bool IsFocused() const;

    void OnAttached() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    void Edit();
    void Change(std::u32string text, int caret, bool notify);
    float CaretX(int position) const;

    Ref<Text> label_;
    Ref<SceneObject> placeholder_;
    Ref<Graphic> caretMark_;
    std::u32string text_;
    int caret_ = 0;
    std::int64_t focusFrame_ = 0;
    double caretMovedAt_ = 0;
};
