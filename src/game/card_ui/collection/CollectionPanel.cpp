/*
 * Builds the widgets of the collection view once, under a hidden root, and leaves their texts,
 * options and handlers to its user. The card view and the relic view fill the same well, so one
 * has to be inactive while the other shows. SetFooterShown sets the edges of the well, so it
 * belongs to every opening along with Show.
 */
#include "game/card_ui/collection/CollectionPanel.h"

#include "engine/ui/ModalBlocker.h"
#include "engine/ui/UiTweens.h"
#include "game/card_ui/collection/UIRelicDisplayItem.h"
#include "game/card_ui/collection/VirtualCardGrid.h"

namespace {
constexpr float kFadeSeconds = 0.6f;
constexpr float kRim = 16;
constexpr float kHeaderHeight = 50;
constexpr float kFooterHeight = 36;
constexpr Color kWellShade = Color::Hex(0x120c08, 0.5f);
} // namespace

CollectionPanel::CollectionPanel(const Ref<SceneObject>& parent) {
    root = Canvas::Create("Collection", CanvasOrder::kCollection, parent)->Object();
    root->SetActive(false);
    root->Add<ModalBlocker>();
    // Show fades the whole view through this group.
    root->Add<CanvasGroup>();
    Kit::Backdrop(root);
    const auto board = Kit::Panel(root, "Board", Fill({14, 10}), Kit::Skin::Wood);

    const auto heading =
        Kit::Row(board, At(Anchor::kTopLeft, {kRim + 8, -kRim}, {380, 30}), {.spacing = 10, .align = Align::Left});
    title = Kit::Caption(heading, "", Sized(0, 0), FontSize::kHeading);
    title->FitSize();
    count = Kit::Caption(heading, "", Sized(0, 0), FontSize::kBody, Palette::kSun);
    count->FitSize();
    const auto controls =
        Kit::Row(board, At(Anchor::kTopRight, {-kRim - 4, -kRim}, {320, 30}), {.spacing = 8, .align = Align::Right});
    // The options differ with each display, so the list starts empty.
    filterDropDown = Kit::Dropdown(controls, "CollectionFilter", Sized(136, 26), {}, 0);
    // The position of a label is the SortType value it selects: 0 is Default, 1 ByType, 2
    // ByRarity. Reordering one means reordering the other.
    sortDropDown = Kit::Dropdown(controls, "CollectionSort", Sized(88, 26), {"默认", "按类型", "稀有度"}, 0);
    closeButton = Kit::IconButton(controls, "CollectionClose", "Close", Sized(28, 28));
    // Lets the cross be made invisible and unclickable while its object stays active.
    closeButton->Object()->Add<CanvasGroup>();

    well = Kit::Group(board, "Well");
    Kit::Backdrop(well, kWellShade);
    emptyNote = Kit::Caption(well, "这里空空如也", Sized(300, 30), FontSize::kHeading);
    cardView = Kit::ScrollView(well, "CollectionCards", Fill());
    cardGrid = cardView->Object()->Add<VirtualCardGrid>(cardView);
    relicView = Kit::ScrollView(well, "CollectionRelics", Fill());
    relicView->Content()->Add<GridLayout>(
        UIRelicDisplayItem::kSize, LayoutOptions{.spacing = 8, .padding = 8, .align = Align::Top, .fitHeight = true});

    footer =
        Kit::Group(
            board, "Footer",
            {Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kBottom, {0, kRim - 3}, {-2 * kRim, kFooterHeight}})
            ->Object();
    hint = Kit::Caption(footer, "", Fill({8, 0, 200, 0}), FontSize::kButton, Palette::kPaper, Align::Left);
    tally =
        Kit::Caption(footer, "", At(Anchor::kRight, {-118, 0}, {80, 24}), FontSize::kBody, Palette::kSun, Align::Right);
    confirmButton = Kit::Button(footer, "CollectionConfirm", "确认", At(Anchor::kRight, {-4, 0}, Kit::kButtonSize));
}

void CollectionPanel::Show() const {
    const auto group = root->Get<CanvasGroup>();
    root->SetActive(true);
    // Starting from 0 each time makes the fade play again even when one display replaces another.
    // It runs on unscaled time, so a paused game does not freeze it.
    group->alpha = 0;
    TweenFade(group, 1, kFadeSeconds).SetUnscaled();
    Kit::PlaySound("ui_open");
}

void CollectionPanel::SetFooterShown(bool shown) const {
    footer->SetActive(shown);
    // The bottom inset is 16 + 36 = 52 with the footer and 16 without it.
    well->Place(Fill({kRim, kHeaderHeight, kRim, shown ? kRim + kFooterHeight : kRim}));
}
