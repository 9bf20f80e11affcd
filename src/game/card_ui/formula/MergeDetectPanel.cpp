/*
 * Lays a modal overlay over the table and puts a small clickable copy of a card where each open
 * target stands. StartDetect takes an input handle and fills the overlay. EndDetect destroys the
 * copies, gives the handle back and hides the overlay, and the backdrop, the close button and the
 * escape key all lead to it. Only the overlay is switched on and off, not the panel's own object.
 */
#include "game/card_ui/formula/MergeDetectPanel.h"

#include "engine/input/PointerTrigger.h"
#include "engine/ui/ModalBlocker.h"
#include "game/card_ui/formula/MergeFormulaTargetUtility.h"
#include "game/cards/CardFactory.h"
#include "game/cards/view/UICardDriver.h"
#include "game/effects/widgets/EscapeKey.h"
#include "game/effects/widgets/Kit.h"
#include "game/services/input/MyInput.h"

namespace {
constexpr const char* kHandle = "MergeDetect";
constexpr float kCopyScale = 0.62f;
// Between the top bar's deck count and its buttons, even in a 4:3 window.
constexpr Vec2 kHintSize{300, 34};
} // namespace

Ref<MergeDetectPanel> MergeDetectPanel::Build() {
    const auto object = SceneObject::Create("MergeDetectPanel");
    const auto panel = object->Add<MergeDetectPanel>();
    const auto overlay = panel->detectRect_ = Canvas::Create("MergeDetect", CanvasOrder::kAtlas, object)->Object();
    overlay->SetActive(false);
    overlay->Add<ModalBlocker>();
    const Action end{panel, &MergeDetectPanel::EndDetect};
    Kit::Backdrop(overlay)->Object()->Add<ClickTrigger>()->onClick.Add(end);
    panel->copies_ = Kit::Group(overlay, "Copies")->Object();
    panel->hint_ = Kit::Heading(overlay, "", At(Anchor::kTop, {0, -6}, kHintSize));
    panel->hint_->SetFontSize(FontSize::kBody);
    Kit::IconButton(overlay, "MergeDetectClose", "Close", At(Anchor::kTop, {kHintSize.x / 2 + 22, -9}, {28, 28}), end);
    return panel;
}

void MergeDetectPanel::StartDetect() {
    // This also returns the handle, so it has to come before the handle is taken. A second start
    // then replaces the copies instead of adding to them.
    ClearCardButton();
    MyInput::Handle(kHandle);
    detectRect_->SetActive(true);
    Kit::PlaySound("ui_open");
    const auto targets = MergeFormulaTargetUtility::FindAllTargetsInScene();
    hint_->SetText(targets.empty() ? "桌上没有可融合的卡牌，可去卡组或图鉴查看配方" : "点击一张卡牌，查看它的融合配方");
    for (const auto& target : targets) GenerateCardButton(target);
}

void MergeDetectPanel::GenerateCardButton(const Ref<IMergeFormulaTarget>& target) {
    const auto card = target->MergeFormulaCard();
    // A target without a card gets no copy.
    if (!card) return;
    const auto copy = CardFactory::CreateUICardDriver(card, copies_);
    copy->Object()->name = "Detect_" + EnumName(target->MergeFormulaCardType());
    RectOf(copy->Object())->SetSize(CardUIRenderer::kSize * kCopyScale);
    copy->Object()->SetPosition(Vec3(Canvas::WorldToCanvas(target->MergeDetectWorldPosition()), 0));
    // This comes last, since it corrects the place and needs the size that were just set.
    RectOf(copy->Object())->KeepOnScreen();
    copy->ConfigureNormalClick({this, [this, target] { OpenFormula(target); }});
}

void MergeDetectPanel::OpenFormula(const Ref<IMergeFormulaTarget>& target) {
    EndDetect();
    MergeFormulaTargetUtility::TryOpen(target);
}

void MergeDetectPanel::EndDetect() {
    ClearCardButton();
    detectRect_->SetActive(false);
}

void MergeDetectPanel::ClearInput() { MyInput::CLear(); }

void MergeDetectPanel::ClearCardButton() {
    // OnDisable calls this too, and there may be no group of copies then, such as before Build has
    // made it.
    if (copies_) copies_->DestroyChildren();
    MyInput::ReturnHandle(kHandle);
}

void MergeDetectPanel::Update() {
    if (EscapeKey::Take(this, kHandle)) EndDetect();
}
