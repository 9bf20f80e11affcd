/*
 * Lays out the art window once, fills it for one card type when it opens and empties it when it
 * closes. A button's work goes to the database first; what has changed there then goes through
 * ShowChange, which refreshes the cards elsewhere, rebuilds the cells and posts the notice.
 * Painting and repainting leave for the drawing panel and continue in the two confirm callbacks.
 * The selected sprite is also the key by which the database finds a painting, so it must be
 * replaced or cleared whenever that painting is.
 */
#include "game/sketch/CustomCardArtSelector.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/cards/Card.h"
#include "game/cards/CardDriver.h"
#include "game/cards/CardFactory.h"
#include "game/cards/view/UICardDriver.h"
#include "game/effects/PopTextPanel.h"
#include "game/effects/widgets/EscapeKey.h"
#include "game/effects/widgets/Kit.h"
#include "game/services/definitions/CardConfig.h"
#include "game/services/input/MyInput.h"
#include "game/sketch/CustomCardArtDatabase.h"
#include "game/sketch/DrawBroadPanel.h"

namespace SketchBoard {
namespace {

using Database = CustomCardArtDatabase;
using Selector = CustomCardArtSelector;

constexpr const char* kHandle = "CardArt";
constexpr Vec2 kWindowSize{690, 392};
constexpr Vec2 kCurrentSize{204, 188};
constexpr Vec2 kWideButton{160, 32};
constexpr float kFooterHeight = 40;

// The cards on the table and in the windows over it.
void RefreshCardsInScene(CardType type) {
    // A view with no CardDriver above it has no type to compare, so it is refreshed in any case.
    for (const auto& view : Scene::FindComponents<ICardView>()) {
        // Another card in play may be showing a picture that one of its skills gave it.
        const auto driver = view->Transform()->GetInParent<CardDriver>();
        if (!driver || driver->Data().CardType == type) view->RefreshDisplayArt();
    }
}

} // namespace

Ref<Selector> Selector::Build(Ref<DrawBroadPanel> drawingPanel) {
    const auto object = SceneObject::Create("CustomCardArtSelector");
    const auto selector = object->Add<Selector>();
    selector->drawBroadPanel = std::move(drawingPanel);
    // One order below the drawing panel, so that the board opened from here lies over this window.
    // The cross leads to ClosePanel, because closing the window alone would leave the input handle
    // and the pictures behind.
    selector->window_ = Kit::Modal("Art",
                                   {.title = "卡图",
                                    .size = kWindowSize,
                                    .order = DrawBroadPanel::kCanvasOrder - 1,
                                    .skin = Kit::Skin::Wood,
                                    .onClose = {selector, &Selector::ClosePanel}},
                                   object);
    const auto& body = selector->window_->Body();

    const auto sheet = Kit::Panel(body, "Current", At(Anchor::kTopLeft, {0, -4}, kCurrentSize));
    selector->currentImage = Kit::Picture(sheet, "", At(Anchor::kTop, {0, -20}, {168, 112}));
    selector->currentCaption_ = Kit::Label(sheet, "", At(Anchor::kBottom, {0, 20}, {170, 28}));
    // The sheet ends 4 + 188 = 192 below the top and the column starts at 188 + 16 = 204, which
    // leaves 12 between them. Its height of 74 takes two buttons of 32 and the 8 between them.
    const auto column =
        Kit::Column(body, At(Anchor::kTopLeft, {0, -kCurrentSize.y - 16}, {kCurrentSize.x, 74}), {.spacing = 8});
    const Placement wide = Sized(kWideButton.x, kWideButton.y);
    Kit::Button(column, "ArtNew", "画一张新卡图", wide, {selector, &Selector::CreateNewCardArt});
    Kit::Button(column, "ArtRestore", "恢复原始卡图", wide, {selector, &Selector::RestoreDefault});

    const auto well = Kit::Panel(body, "Paintings", Fill({kCurrentSize.x + 8, 4, 0, kFooterHeight}), Kit::Skin::Dark);
    selector->list_ = Kit::ScrollView(well, "ArtList", Fill(7));
    selector->list_->Content()->Add<GridLayout>(
        CardUIRenderer::kSize, LayoutOptions{.spacing = 10, .padding = 9, .align = Align::TopLeft, .fitHeight = true});
    selector->emptyNote_ = Kit::Label(well, "这张牌还没有自定义卡图\n点击左边的“画一张新卡图”，动笔或导入图片",
                                      Fill(20), FontSize::kButton, Palette::kPaper);

    // As wide as the well, which therefore has to be made first.
    const auto row = Kit::Row(body, At(Anchor::kBottomRight, Vec2(0), {well->GetRect()->Width(), 32}), {.spacing = 10});
    const Placement plain = Sized(Kit::kButtonSize.x, Kit::kButtonSize.y);
    // Set as default must stay first: Select reaches it through front() to disable it alone.
    selector->onSelection_ = {
        Kit::Button(row, "ArtSetDefault", "设为默认", plain, {selector, &Selector::SetCurrentAsDefault}),
        Kit::Button(row, "ArtModify", "修改", plain, {selector, &Selector::ModifyCurrentCardArt}),
        Kit::DangerButton(row, "ArtDelete", "删除", plain, {selector, &Selector::DeleteCurrent}),
    };
    return selector;
}

void Selector::OpenPanel(CardType type) {
    // Both are set before RebuildCells, which reads them. A selection kept from another type would
    // name no painting of this one.
    currentCardType = type;
    currentSelectedSprite = nullptr;
    // Looked up again at each opening until one is found, and kept from then on.
    if (!linkedDisplayer) linkedDisplayer = UICardDisplayManager::Instance();
    // This window has a cross of its own, where the collection's would show through.
    if (linkedDisplayer) linkedDisplayer->SetCloseCovered(true);
    MyInput::Handle(kHandle);
    window_->Title()->SetText(CardFactory::CreateCardData(type)->CardName);
    window_->Open();
    RebuildCells();
    list_->ScrollToTop();
}

void Selector::ClosePanel() {
    // A second call must do nothing, or it would return the input handle twice.
    if (!window_->IsOpen()) return;
    // The cells and the large picture let go of their sprites before the release, since a released
    // picture stays in memory for as long as something shows it.
    ClearCells();
    currentSelectedSprite = currentImage->sprite = nullptr;
    // In this order, so that the cards share the one picture that stays decoded.
    Database::ReleaseCachedSprites(currentCardType);
    NotifyLinkedDisplayerRefresh();
    if (linkedDisplayer) linkedDisplayer->SetCloseCovered(false);
    window_->Close();
    MyInput::ReturnHandle(kHandle);
}

void Selector::NotifyLinkedDisplayerRefresh() const {
    if (linkedDisplayer) linkedDisplayer->RefreshDisplayedCards();
    RefreshCardsInScene(currentCardType);
}

void Selector::LateUpdate() {
    if (!window_->IsOpen()) return;
    // Where drawing is slow, two hidden windows would make the brush lag.
    const bool visible = !drawBroadPanel->IsCovering();
    // Only the canvases are switched off. The window itself stays open, so this keeps running and
    // shows both again as soon as the board no longer covers them.
    window_->Object()->Get<Canvas>()->SetEnabled(visible);
    if (const auto collection = UICardDisplayManager::Instance())
        collection->Object()->GetInChildren<Canvas>()->SetEnabled(visible);
    if (EscapeKey::Take(this, kHandle)) ClosePanel();
}

void Selector::SetCurrentAsDefault() {
    if (!RequireSelection()) return;
    if (!Database::SetCurrentIndex(currentCardType, currentSelectedSprite))
        return PopTextPanel::Notify("设置默认卡图失败");
    ShowChange("已设为默认卡图");
}

void Selector::RestoreDefault() {
    // False has two meanings, told apart by asking for the default. One that is still there means
    // that the change could not be written; none means that there was nothing to restore.
    if (!Database::ClearCurrentIndex(currentCardType))
        return PopTextPanel::Notify(Database::GetDefaultSprite(currentCardType) ? "恢复原始卡图失败"
                                                                                : "当前没有默认自定义卡图");
    currentSelectedSprite = nullptr;
    ShowChange("已恢复原始卡图");
}

void Selector::DeleteCurrent() {
    if (!RequireSelection()) return;
    if (!Database::RemoveCandidate(currentCardType, currentSelectedSprite))
        return PopTextPanel::Notify("删除自定义卡图失败");
    // The old sprite names no painting now. With the selection empty, RebuildCells also disables
    // the buttons that need one.
    currentSelectedSprite = nullptr;
    ShowChange("已删除自定义卡图");
}

void Selector::CreateNewCardArt() {
    // Given anew for each drawing, because the panel drops its reference picture when it closes.
    drawBroadPanel->SetOriginCardImage(PrintedArt());
    drawBroadPanel->OpenForDrawing({this, &Selector::OnNewArtConfirmed}, nullptr);
}

void Selector::OnNewArtConfirmed(const std::optional<Image>& painting) {
    const auto added = painting ? Database::AddCandidate(currentCardType, *painting) : nullptr;
    // One notice covers a canvas that was not ready, a full database and a failed write.
    if (!added) return PopTextPanel::Notify("未保存新的自定义卡图");
    currentSelectedSprite = added;
    // The default is set before ShowChange is entered, so the rebuilt cells already carry the
    // right tag. If that step fails the painting is still stored, which is why the list is shown
    // again either way.
    ShowChange(Database::SetCurrentIndex(currentCardType, added) ? "已保存新的自定义卡图，并设为默认"
                                                                 : "设置默认卡图失败");
    // Paintings are listed in the order painted, so the new one is at the end. The cells must have
    // been rebuilt by now.
    list_->ScrollToBottom();
}

void Selector::ModifyCurrentCardArt() {
    if (!RequireSelection()) return;
    // Whole, for the board alone, and let go of once it is on the board.
    auto whole = Database::DecodeWhole(currentCardType, currentSelectedSprite);
    const auto canvas = whole ? Sprite::Create(Texture::FromImage(std::move(*whole))) : nullptr;
    drawBroadPanel->SetOriginCardImage(PrintedArt());
    // A painting that cannot be decoded never opens the board, and a board that cannot load it
    // closes itself again, so one notice serves both.
    if (!canvas || !drawBroadPanel->OpenForDrawing({this, &Selector::OnModifiedArtConfirmed}, nullptr, canvas))
        PopTextPanel::Notify("当前选中图片不可读，无法载入画布");
}

void Selector::OnModifiedArtConfirmed(const std::optional<Image>& painting) {
    if (!painting) return PopTextPanel::Notify("未保存修改后的卡图");
    // Relies on the selection being the same as when the board opened, since nothing else tells
    // which painting was repainted.
    const auto replaced = Database::ReplaceCandidate(currentCardType, currentSelectedSprite, *painting);
    if (!replaced) return PopTextPanel::Notify("修改自定义卡图失败");
    currentSelectedSprite = replaced;
    ShowChange("已修改当前自定义卡图");
}

bool Selector::RequireSelection() const {
    // Select already disables the buttons without a selection, but the methods behind them are
    // public and can be called without a button.
    if (!currentSelectedSprite) PopTextPanel::Notify("请先选择一张自定义卡图");
    return currentSelectedSprite != nullptr;
}

Shared<Sprite> Selector::PrintedArt() const {
    // Taken from the card's config, so it is the printed picture even while a painting is the
    // default.
    return Sprite::Find(CardFactory::GetCardConfig(currentCardType)->CardArt);
}

void Selector::ShowChange(const std::string& notice) {
    // Before the cells are made, since each of those shows a painting of its own.
    NotifyLinkedDisplayerRefresh();
    RebuildCells();
    PopTextPanel::Notify(notice);
}

void Selector::ClearCells() {
    // The list is emptied before the first card goes, so cells_ never holds a destroyed one.
    for (const Cell& cell : std::exchange(cells_, {})) {
        // Hidden first, so that an old cell does not show beside the new ones should it outlast
        // this call.
        cell.card->Object()->SetActive(false);
        cell.card->Object()->Destroy();
    }
}

void Selector::RebuildCells() {
    const auto chosen = Database::GetDefaultSprite(currentCardType);
    currentImage->sprite = chosen ? chosen : PrintedArt();
    currentCaption_->SetText(chosen ? "正在使用：自定义卡图" : "正在使用：原始卡图");

    ClearCells();
    for (const auto& sprite : Database::GetSprites(currentCardType)) {
        const auto card = CardFactory::CreateUICardDriver(CardFactory::CreateCard(currentCardType), list_->Content());
        card->Object()->name = fmt::format("Art_{}", cells_.size());
        // Without this every cell would show the card's current picture instead of its own
        // painting.
        card->OverrideCardArt(sprite);
        // The sprite is captured by value, so the click does not depend on cells_, which changes
        // while the list is built.
        card->ConfigureNormalClick({this, [this, sprite](const Ref<UICardDriver>& clicked) {
                                        Select(sprite);
                                        clicked->PlaySelectionEnteredBounce();
                                        Kit::PlaySound("ui_click");
                                    }});
        // Compared by identity, not by content: this relies on GetSprites and GetDefaultSprite
        // handing out the same sprite for a painting. With no default, no cell is tagged.
        if (sprite == chosen) {
            const auto tag = Kit::Panel(card, "Default", At(Anchor::kBottom, {0, -6}, {44, 18}), Kit::Skin::Plaque);
            Kit::Label(tag, "默认", Fill(), FontSize::kSmall, Palette::kSun);
        }
        cells_.push_back({card, sprite});
    }
    emptyNote_->Object()->SetActive(cells_.empty());
    // Marks the selection on the new cells and sets the buttons, also when nothing is selected.
    Select(currentSelectedSprite);
}

void Selector::Select(Shared<Sprite> sprite) {
    // The parameter is a copy, so RebuildCells can pass currentSelectedSprite itself and have it
    // moved back in.
    currentSelectedSprite = std::move(sprite);
    for (const Cell& cell : cells_) cell.card->SetSelectionHighlight(cell.sprite == currentSelectedSprite);
    // Without a selection all three are off. With the default selected, the check below leaves
    // only repaint and delete on; with another painting, all three stay on.
    for (const auto& button : onSelection_) button->SetInteractable(currentSelectedSprite != nullptr);
    // The painting that already is the default cannot become it again.
    if (currentSelectedSprite && currentSelectedSprite == Database::GetDefaultSprite(currentCardType))
        onSelection_.front()->SetInteractable(false);
}

} // namespace SketchBoard
