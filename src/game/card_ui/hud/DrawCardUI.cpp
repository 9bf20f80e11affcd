/*
 * Fills a modal window with one clickable canvas card per offered card and passes the clicked one
 * to the caller. Select only rebuilds the row, so the caller opens and closes the window itself
 * through ShowUI and CloseUI.
 */
#include "game/card_ui/hud/DrawCardUI.h"

#include "engine/core/Lists.h"
#include "game/cards/CardFactory.h"
#include "game/cards/view/UICardDriver.h"
#include "game/effects/widgets/Kit.h"

Ref<DrawCardUI> DrawCardUI::Build(const Ref<SceneObject>& parent) {
    const auto object = SceneObject::Create("DrawCardUI", parent);
    const auto ui = object->Add<DrawCardUI>();
    ui->window_ =
        Kit::Modal("DrawCard", {.title = "选择一张加入手牌", .size = {580, 220}, .skin = Kit::Skin::Wood}, object);
    ui->cardRect_ = Kit::Row(ui->window_->Body(), Fill(), {.spacing = 14})->Object();
    return ui;
}

void DrawCardUI::ShowUI() { window_->Open(); }

void DrawCardUI::CloseUI() { window_->Close(); }

void DrawCardUI::Select(const std::vector<Shared<Card>>& cards, const Callback<void(Shared<Card>)>& onCardSelect) {
    // The options of an earlier offer go first, or they would stand beside the new ones.
    cardRect_->DestroyChildren();
    for (int i = 0; i < Count(cards); ++i) {
        const auto option = CardFactory::CreateUICardDriver(cards[i], cardRect_);
        option->Object()->name = "DrawOption" + std::to_string(i);
        // Each handler holds its own copy of the callback, because the click comes long after the
        // caller's reference may have ended.
        option->ConfigureNormalClick([onCardSelect](const Ref<UICardDriver>& clicked) { onCardSelect(clicked->card); });
    }
}
