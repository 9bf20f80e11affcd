/*
 * Opens a list on a canvas of its own, one sort order above the control's, and closes it on a
 * choice, a click outside, new options or disabling. The popup has no parent, so the control has
 * to close it itself.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Lists.h"
#include "engine/input/PointerTrigger.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ModalBlocker.h"
#include "engine/ui/Text.h"

Dropdown::Dropdown(const Ref<Text>& caption, ListBuilder buildList)
    : caption_(caption), buildList_(std::move(buildList)) {}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    options_ = std::move(options);
    SetValue(value_, false);
}

void Dropdown::SetValue(int index, bool notify) {
    // With no options the upper bound is -1, and the outer max brings the index back to 0. With
    // three options, 5 becomes 2.
    index = std::max(0, std::min(index, Count(options_) - 1));
    caption_->SetText(options_.empty() ? "" : options_[index]);
    if (std::exchange(value_, index) != index && notify) onValueChanged.Invoke(index);
}

void Dropdown::Choose(int index) {
    Close();
    SetValue(index);
}

void Dropdown::Close() {
    // `popup_` is emptied first, so a nested call finds nothing left to close.
    const Ref<SceneObject> popup = std::exchange(popup_, nullptr);
    if (!popup) return;
    popup->SetActive(false);
    popup->Destroy();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::OnClicked() {
    if (options_.empty() || IsOpen()) return;
    popup_ = Canvas::Create(Object()->name + "Popup", Object()->GetInParent<Canvas>()->sortingOrder + 1)->Object();
    const Ref<SceneObject> outside = RectTransform::Create(Object()->name + "Outside", popup_)->Object();
    outside->Add<ModalBlocker>();
    outside->Add<Graphic>();
    outside->Add<ClickTrigger>()->onClick.Add({this, &Dropdown::Close});

    const Ref<RectTransform> list = buildList_(*this, popup_);
    // The list's height is needed next, so its layout must be settled here.
    RectTransform::FlushLayouts();
    const Rect own = GetRect()->CanvasRect();
    // If the control's bottom edge is at 120, a list 150 tall does not fit below and opens
    // upwards.
    const bool below = own.y >= list->Height();
    list->SetPivot(below ? Anchor::kTop : Anchor::kBottom);
    list->Object()->SetPosition(Vec3(own.Center().x, below ? own.y : own.Max().y, 0));
    list->KeepOnScreen();
}
