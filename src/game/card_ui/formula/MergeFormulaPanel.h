#pragma once
// Lists every merge formula of one card type, those that the deck can make first. A click on any card of a row moves on
// to that card's formulas. It owns its rows and the way back.

#include <optional>
#include <vector>

#include "game/services/BaseMonoManager.h"

enum class CardType : int;
class Button;
class ModalWindow;
class ScrollView;

class MergeFormulaPanel final : public BaseMonoManager<MergeFormulaPanel> {
public:
    static Ref<MergeFormulaPanel> Build();

    // A type without formulas changes nothing.
    void Show(CardType type);
    void UnDO();
    void Close();
    std::optional<CardType> CurrentCardType() const { return currentCardType_; }

    void Update() override;
    void OnDisable() override;

private:
    void ClearAll();
    bool DisplayInternal(CardType type);
    void SetCurrent(std::optional<CardType> type);

    Ref<ModalWindow> window_;
    Ref<ScrollView> list_;
    Ref<Button> backButton_;
    std::vector<CardType> historyStack_;
    std::optional<CardType> currentCardType_;
};
