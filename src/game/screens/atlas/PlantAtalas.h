#pragma once
// The four pages of the atlas, each shown through the collection view. It owns one card of every definition, made when
// a page is first opened, and the plant page's filters, made when that page is first opened.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/services/definitions/CardType.h"

class PlantAtalas final : public Component {
public:
    void OpenPlantCardAtlas();
    void OpenZombieCardAtlas();
    void OpenSkillCardAtlas();
    void OpenRelicAtlas();
    // Cards listen to the battle from the moment they are made, so kept ones would drift from their definitions.
    void ForgetCards() { cardDatas_.clear(); }

private:
    void EnsureAllCards();
    void OpenCardPage(const std::string& title, bool (*belongs)(const Card&),
                      std::vector<UICardDisplayManager::CustomActiveOption> filters = {});

    std::vector<Shared<Card>> cardDatas_;
    std::optional<std::set<CardType>> creaturePoolCardTypes_;
    std::optional<std::set<CardType>> mergeOutputCardTypes_;
};
