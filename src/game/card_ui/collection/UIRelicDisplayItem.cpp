/*
 * Builds one relic cell and fills it from the item's definition. Build creates the parts first and
 * calls InitItem last, because that writes to them. Only the type is kept, so each hover looks the
 * definition up again for its tooltip, while the picture grows and later shrinks back.
 */
#include "game/card_ui/collection/UIRelicDisplayItem.h"

#include "engine/tween/TransformTweens.h"
#include "game/card_ui/description/Describer.h"
#include "game/card_ui/description/DescriberMessageUtils.h"
#include "game/effects/widgets/Kit.h"
#include "game/run/ItemManager.h"

namespace {

constexpr float kHoverScale = 1.14f;
constexpr float kHoverSeconds = 0.12f;

Color BackgroundOf(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Rare: return {0.7f, 0.95f, 1};
        case ItemRarity::Epic: return {1, 0.85f, 0.45f};
        // Other rarities get white, which leaves the panel's own colours untinted.
        default: return Colors::kWhite;
    }
}

} // namespace

Ref<UIRelicDisplayItem> UIRelicDisplayItem::Build(const Ref<SceneObject>& parent, ItemType type) {
    // The position hardly matters in the relic view, where a GridLayout arranges the cells.
    const auto background = Kit::Panel(parent, "Relic_" + EnumName(type), At(Vec2(0), kSize));
    const auto cell = background->Object()->Add<UIRelicDisplayItem>();
    cell->background_ = background;
    const auto outline = Kit::Icon(background, "Glow", Fill());
    outline->color = Palette::kSun;
    cell->outline_ = outline->Object();
    cell->SetPreviewSelectedVisual(false);
    cell->art_ = Kit::Picture(background, "", At({0, 10}, {54, 54}));
    cell->relicText_ = Kit::Label(background, "", At(Anchor::kBottom, {0, 10}, {kSize.x - 10, 18}), FontSize::kSmall);
    cell->InitItem(type);
    return cell;
}

void UIRelicDisplayItem::InitItem(ItemType type) {
    type_ = type;
    const auto item = ItemManager::GetItemData(type);
    art_->Object()->SetActive(item != nullptr);
    relicText_->SetText(item ? item->Name : EnumName(type));
    // With no definition the picture is hidden, the label has the enum name, and the background
    // keeps the colour it had.
    if (!item) return;
    ApplyRarityBackground(item->rarity);
    art_->sprite = Sprite::Find(item->Icon);
}

void UIRelicDisplayItem::SetPreviewSelectedVisual(bool selected) const { outline_->SetActive(selected); }

void UIRelicDisplayItem::ApplyRarityBackground(ItemRarity rarity) const { background_->color = BackgroundOf(rarity); }

std::vector<DescriberMessage> UIRelicDisplayItem::GetMessage() const {
    const auto item = ItemManager::GetItemData(type_);
    // An unknown item gives an empty list, which is still passed on to the describer.
    return item ? DescriberMessageUtils::BuildItemMessages(*item) : std::vector<DescriberMessage>();
}

void UIRelicDisplayItem::OnPointerEnter(const PointerEvent&) {
    // Only the picture is scaled, so the cell keeps its size in the grid. Unscaled time keeps the
    // effect running while the game is paused.
    TweenScale(art_->Object(), kHoverScale, kHoverSeconds).SetUnscaled();
    Describer::ShowBeside(Object(), GetMessage());
}

void UIRelicDisplayItem::OnPointerExit(const PointerEvent&) {
    TweenScale(art_->Object(), 1.f, kHoverSeconds).SetUnscaled();
    Describer::HideFor(Object());
}
