/*
 * Fills a modal window with one row for each formula of a card type, and keeps a stack of the
 * types left behind. Show and UnDO both have DisplayInternal rebuild the rows, then SetCurrent
 * record the type and refresh the title and the back button. An empty current type means that
 * nothing is shown. Close empties the rows, the stack and the current type, and returns the input
 * handle.
 */
#include "game/card_ui/formula/MergeFormulaPanel.h"

#include "engine/core/Lists.h"
#include "game/card_ui/formula/MergeFormulaContent.h"
#include "game/card_ui/formula/MergeFormulaTargetUtility.h"
#include "game/cards/CardFactory.h"
#include "game/cards/merge/FormulaManager.h"
#include "game/effects/widgets/EscapeKey.h"
#include "game/effects/widgets/Kit.h"
#include "game/services/definitions/CardConfig.h"
#include "game/services/definitions/MergeSO.h"
#include "game/services/input/MyInput.h"

namespace {
constexpr const char* kFormulaHandle = "MergeFormulaPanel";
// The ground of a row that makes the card shown.
constexpr const char* kOutputRowColor = "#c6c6c6d2";
} // namespace

Ref<MergeFormulaPanel> MergeFormulaPanel::Build() {
    const auto object = SceneObject::Create("MergeFormulaPanel");
    const auto panel = object->Add<MergeFormulaPanel>();
    panel->window_ = Kit::Modal("Formula",
                                {.title = "融合配方",
                                 .size = {760, 416},
                                 .order = CanvasOrder::kFormula,
                                 .skin = Kit::Skin::Wood,
                                 .onClose = {panel, &MergeFormulaPanel::Close}},
                                object);
    panel->list_ = Kit::ScrollView(panel->window_->Body(), "FormulaList", Fill());
    panel->list_->Content()->Add<GridLayout>(
        MergeFormulaContent::kSize, LayoutOptions{.spacing = 6, .padding = 2, .align = Align::Top, .fitHeight = true});
    panel->backButton_ = Kit::Button(panel->window_->Panel(), "FormulaBack", "返回",
                                     At(Anchor::kTopLeft, {18, -10}, {64, 24}), {panel, &MergeFormulaPanel::UnDO});
    return panel;
}

void MergeFormulaPanel::Show(CardType type) {
    // The type already shown and a type without formulas both stop here, before the handle or the
    // history is touched.
    if (currentCardType_ == type || !DisplayInternal(type)) return;
    MyInput::Handle(kFormulaHandle);
    // The first type shown has nothing to go back to; showing A, B and C in turn leaves A and B on
    // the stack. The push comes before SetCurrent, which overwrites the type and reads the stack
    // for the back button.
    if (currentCardType_) historyStack_.push_back(*currentCardType_);
    SetCurrent(type);
}

void MergeFormulaPanel::UnDO() {
    if (historyStack_.empty()) return;
    const CardType previous = historyStack_.back();
    historyStack_.pop_back();
    // If the earlier type has no formulas any more, the rows and the current type stay as they are
    // and the step is simply used up.
    SetCurrent(DisplayInternal(previous) ? previous : currentCardType_);
}

void MergeFormulaPanel::Close() {
    window_->Close();
    ClearAll();
}

void MergeFormulaPanel::ClearAll() {
    list_->Content()->DestroyChildren();
    historyStack_.clear();
    // The stack is already empty here, so this hides the back button too.
    SetCurrent(std::nullopt);
    MyInput::ReturnHandle(kFormulaHandle);
}

void MergeFormulaPanel::SetCurrent(std::optional<CardType> type) {
    currentCardType_ = type;
    backButton_->Object()->SetActive(!historyStack_.empty());
    const auto config = type ? CardFactory::GetCardConfig(*type) : nullptr;
    // Without a config, as on closing, the old title stays.
    if (config) window_->Title()->SetText(config->CardName + "的融合配方");
}

bool MergeFormulaPanel::DisplayInternal(CardType type) {
    const FormulaManager& registry = MergeFormulaTargetUtility::GetFormulaManager();
    auto formulas = registry.GetAllFormulasForType(type);
    // Leaving before anything is destroyed keeps the old rows for the callers that go on showing
    // them.
    if (formulas.empty()) return false;
    list_->Content()->DestroyChildren();
    window_->Open();

    const auto deck = MergeFormulaTargetUtility::GetDeckTypes();
    const auto canCraft = [&](const MergeSO& formula) {
        return Contains(deck, formula.cardA) && Contains(deck, formula.cardB);
    };
    // False sorts before true, so formulas that the deck can make come first and each group is
    // ordered by its result: (false, 9) stands before (true, 2). Equal ones keep the registry's
    // order.
    std::ranges::stable_sort(formulas, {},
                             [&](const auto& formula) { return std::pair(!canCraft(*formula), formula->cardOutput); });

    const auto ingredient = [&](CardType part) {
        return MergeFormulaContent::Slot{part, registry.ShouldShowLockOnMergeFormulaIngredient(part)};
    };
    for (int i = 0; i < Count(formulas); ++i) {
        const MergeSO& formula = *formulas[i];
        CardType first = formula.cardA;
        CardType second = formula.cardB;
        // The type shown always leads when it is an ingredient: with B shown, A + B reads B + A.
        if (second == type) std::swap(first, second);
        const auto row = MergeFormulaContent::Build(
            list_->Content(), "Formula" + std::to_string(i),
            {{ingredient(first), ingredient(second), {formula.cardOutput, formula.IsLocked}}}, canCraft(formula));
        // After the swap, a first card of another type means that the type shown is no ingredient
        // here but the result.
        if (first != type) row->SetBackGroundColor(kOutputRowColor);
    }
    list_->ScrollToTop();
    return true;
}

void MergeFormulaPanel::Update() {
    // The key is asked for only while a type is shown, so a closed panel does not take it.
    if (currentCardType_ && EscapeKey::Take(this, kFormulaHandle)) Close();
}

void MergeFormulaPanel::OnDisable() { MyInput::ReturnHandle(kFormulaHandle); }
