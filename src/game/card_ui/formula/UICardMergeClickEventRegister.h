#pragma once
// While it is enabled, a click on the button of its object opens the merge formulas of the card there.

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/card_ui/formula/MergeFormulaTargetUtility.h"
#include "game/cards/merge/IMergeFormulaTarget.h"

class UICardMergeClickEventRegister final : public Component {
public:
    void OnEnable() override {
        if (const auto button = Object()->Get<Button>())
            button->onClick.Add({this, &UICardMergeClickEventRegister::Open});
    }
    void OnDisable() override {
        if (const auto button = Object()->Get<Button>()) button->onClick.RemoveOwnedBy(this);
    }

private:
    void Open() { MergeFormulaTargetUtility::TryOpen(MergeFormulaTargetUtility::FindTarget(Object())); }
};
