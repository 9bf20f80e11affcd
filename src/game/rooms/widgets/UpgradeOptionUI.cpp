/*
 * Lays out a row of option tiles, with a backdrop, a heading and a back button around it when
 * modal. The Display methods turn a skill or a relic into icon, name and description, and
 * AddOption makes the tile from them. Options pile up until Clear, and neither opening nor closing
 * touches them, so a caller clears before offering a new set.
 */
#include "game/rooms/widgets/UpgradeOptionUI.h"

#include <fmt/format.h>

#include "engine/tween/TransformTweens.h"
#include "engine/ui/ModalBlocker.h"
#include "game/card_ui/description/DescriberMessageUtils.h"
#include "game/cards/CardUtils.h"
#include "game/cards/description/CardSkillInfo.h"
#include "game/effects/widgets/Kit.h"
#include "game/rooms/widgets/UpgradeOptionElement.h"
#include "game/services/definitions/CardSkillSO.h"
#include "game/services/definitions/ItemSO.h"

namespace {
constexpr float kSpacing = 16;
constexpr float kOpenSeconds = 0.25f;
constexpr float kOpenFromScale = 0.7f;
} // namespace

Ref<UpgradeOptionUI> UpgradeOptionUI::Build(const Ref<SceneObject>& canvas, Vec2 offset, bool modal) {
    constexpr float kHeight = UpgradeOptionElement::kSize.y;
    const auto panel = Kit::Group(canvas, "Options")->Object();
    const auto ui = panel->Add<UpgradeOptionUI>();
    if (modal) {
        panel->Add<ModalBlocker>();
        Kit::Backdrop(panel);
        // With tiles 156 high, the heading's offset is 78 + 32 = 110 above the row's, and the
        // button's is 110 below it.
        Kit::Heading(panel, "选择一个印记", At(offset + Vec2(0, kHeight / 2 + 32), {170, 32}));
        Kit::Button(panel, "Back", "换一张牌", At(offset - Vec2(0, kHeight / 2 + 32), Kit::kButtonSize),
                    {ui, &UpgradeOptionUI::ClosePanel});
    }
    ui->elementParent_ = Kit::Row(panel, At(offset, {0, kHeight}), {.spacing = kSpacing, .fitWidth = true})->Object();
    ui->ClosePanel();
    return ui;
}

void UpgradeOptionUI::ShowPanel() {
    // An open panel returns here, so showing it again does not replay the opening.
    if (Object()->IsActiveSelf()) return;
    Object()->SetActive(true);
    elementParent_->SetLocalScale(kOpenFromScale);
    TweenScale(elementParent_, 1, kOpenSeconds).SetEase(Ease::OutBack);
}

void UpgradeOptionUI::Clear() {
    // Hidden first, so that no old tile can be seen or clicked however late its destruction takes
    // effect.
    for (const auto& option : elementParent_->Children()) option->SetActive(false);
    elementParent_->DestroyChildren();
    // The next option is Option_0 again, which keeps the names in step with the places.
    optionCount_ = 0;
}

void UpgradeOptionUI::DisplayUpgrade(const CardSkillSO& so, Action onConfirm) {
    const CardSkillInfo info(so);
    AddOption(so.Icon, info.GetRichTextName(), info.GetDescription(), std::move(onConfirm));
}

void UpgradeOptionUI::DisplayItem(const ItemSO& so, Action onConfirm) {
    AddOption(so.item->Icon, fmt::format("<size=125%><b>{}</b></size>", so.item->Name),
              DescriberMessageUtils::ParseDescriptionReference(so.item->Description).Description, std::move(onConfirm));
}

void UpgradeOptionUI::AddOption(const std::string& icon, const std::string& name, const std::string& description,
                                Action onConfirm) {
    // An option without a description gets its bare name, with no line break after it.
    const std::string text = description.empty() ? name : name + "\n" + description;
    UpgradeOptionElement::Build(elementParent_, fmt::format("Option_{}", optionCount_++))
        ->Init(icon, CardUtils::ReplaceStrColor(text), std::move(onConfirm));
}
