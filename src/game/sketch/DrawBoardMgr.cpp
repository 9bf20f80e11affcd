/*
 * Shows a sample card for each entry of the card configs in the collection view, and opens the art
 * selector for the one that is clicked. Build has to come first, as it makes the selector and the
 * drawing panel that the selector needs.
 */
#include "game/sketch/DrawBoardMgr.h"

#include "engine/scene/SceneObject.h"
#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/cards/Card.h"
#include "game/cards/CardFactory.h"
#include "game/cards/view/UICardDriver.h"
#include "game/services/definitions/ConfigLoader.h"
#include "game/sketch/CustomCardArtSelector.h"
#include "game/sketch/DrawBroadPanel.h"

namespace SketchBoard {

Ref<DrawBoardMgr> DrawBoardMgr::Build() {
    const auto manager = SceneObject::Create("DrawBoardMgr")->Add<DrawBoardMgr>();
    manager->selector = CustomCardArtSelector::Build(DrawBroadPanel::Build());
    return manager;
}

void DrawBoardMgr::OpenCardDisplayer() {
    const auto displayer = UICardDisplayManager::Instance();
    if (!displayer) return;
    // Filled at the first opening that finds configs; later ones show the same cards again instead
    // of making new ones.
    if (cardDatas.empty()) {
        for (const auto& [type, config] : ConfigLoader::CardConfigsDic)
            cardDatas.push_back(CardFactory::CreateCard(config));
    }
    displayer->Display(cardDatas, UICardDisplayManager::SortType::ByRarity, nullptr,
                       {this, [this](const Ref<UICardDriver>& cell) { Open(cell->card->cardData->CardType); }},
                       "选择一张牌进行自定义绘画");
    displayer->SetTitle("自定义卡图");
}

void DrawBoardMgr::Open(CardType type) const { selector->OpenPanel(type); }

} // namespace SketchBoard
