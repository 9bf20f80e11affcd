/*
 * Turns a wave into a row of slots, one per board column, with a card preview where an enemy
 * enters and a faint blank elsewhere. Card sets from the battle configuration are first made into
 * cards and then take the same path through Show, which clears the previous row before it builds.
 * StandOver measures the slots that Show made, so it has an effect only after it.
 */
#include "game/card_ui/hud/NextTurnEnemyIndicatorUI.h"

#include "game/battle/EnemyGenerator.h"
#include "game/battle/GridManager.h"
#include "game/cards/CardFactory.h"
#include "game/cards/view/UICardDriver.h"
#include "game/effects/widgets/Kit.h"

namespace {
constexpr int kWidthWithoutBoard = 3;
constexpr float kCaptionWidth = 16;
constexpr float kRim = 4;
constexpr Color kEmptySlot = Colors::kWhite.WithAlpha(0.07f);
} // namespace

Ref<NextTurnEnemyIndicatorUI> NextTurnEnemyIndicatorUI::Build(const Ref<SceneObject>& parent,
                                                              const Placement& placement) {
    const auto object = Kit::Group(parent, "NextWave", placement)->Object();
    const auto indicator = object->Add<NextTurnEnemyIndicatorUI>();
    const auto panel =
        Kit::Panel(object, "NextWavePanel", At(placement.pivot, Vec2(0), placement.sizeDelta), Kit::Skin::Dark);
    // The rims are alike on both sides, so that the slots stay centred on their lanes.
    panel->Object()->Add<HorizontalLayout>(LayoutOptions{.padding = {kCaptionWidth + kRim, kRim}, .fitWidth = true});
    indicator->panel_ = panel->Object();
    const auto caption = Kit::Label(panel, "下\n一\n波", At(Anchor::kLeft, {kRim, 0}, {kCaptionWidth, 50}),
                                    FontSize::kSmall, Palette::kPaper);
    // The caption stands inside the left padding by its anchor. As a member of the layout it would
    // take a place in the row and push the previews aside.
    caption->GetRect()->ignoreLayout = true;
    indicator->Clear();
    return indicator;
}

void NextTurnEnemyIndicatorUI::Show(const Wave& wave) {
    Clear();
    panel_->SetActive(true);
    // The height between the rims scales both sides of a slot, which keeps a card's proportions: a
    // panel 70 high leaves 70 - 2 * 4 = 62.
    const float height = RectOf(panel_)->Height() - 2 * kRim;
    const Placement place = At(Vec2(0), CardUIRenderer::kSize * (height / CardUIRenderer::kSize.y));
    const auto board = GridManager::Instance();
    for (int column = 0; column < (board ? board->Width : kWidthWithoutBoard); ++column) {
        // A missing entry and an entry without a card both give a blank, so a slot's index is also
        // its column. An entry whose column is outside the loop's range is not shown.
        const auto entry = std::ranges::find(wave, column, &Wave::value_type::first);
        const auto slot = Kit::Group(panel_, "NextWave" + std::to_string(column), place)->Object();
        slots_.push_back(slot);
        if (entry != wave.end() && entry->second) {
            const auto preview = CardFactory::CreateUICardDriver(entry->second, slot)->Object();
            RectOf(preview)->Place(Fill());
            preview->GetInChildren<CardUIRenderer>()->UseBoardLayout();
        } else {
            slot->Add<UiImage>(nullptr, kEmptySlot);
        }
    }
}

void NextTurnEnemyIndicatorUI::SetNextTurnEnemyCards(const std::vector<BattleConfig::CardSet>& cardSets) {
    Wave wave;
    for (const auto& set : cardSets) {
        const auto card = CardFactory::CreateCard(set.type, true);
        EnemyGenerator::ApplyExtra(card, set.extraHealth, set.extraDamage);
        wave.emplace_back(set.col, card);
    }
    Show(wave);
}

void NextTurnEnemyIndicatorUI::Clear() {
    for (const auto& slot : std::exchange(slots_, {})) Destroy(slot);
    panel_->SetActive(false);
}

void NextTurnEnemyIndicatorUI::StandOver(Vec2 firstLane, Vec2 lastLane) {
    if (slots_.empty()) return;
    // There is one gap fewer than slots: lanes at x 100 and 500 with 5 slots give 400 / 4 = 100.
    // The lower bound of 1 keeps a single slot from dividing by zero.
    const float pitch = (lastLane.x - firstLane.x) / std::max(1.f, static_cast<float>(slots_.size() - 1));
    const auto row = panel_->Get<HorizontalLayout>();
    LayoutOptions options = row->Options();
    // Spacing runs from edge to edge, so a slot's width comes off the pitch: 100 less 45 leaves
    // 55. Where the slots are wider than the pitch, they touch instead of overlapping.
    options.spacing = std::max(0.f, pitch - RectOf(slots_.front())->Width());
    // Repeated calls with unchanged lanes leave the layout alone.
    if (options.spacing != row->Options().spacing) row->SetOptions(options);
    const Vec2 middle = (firstLane + lastLane) / 2.f;
    // The height is capped at the canvas less the panel: 720 and 70 allow a y of at most 650.
    Object()->SetPosition({middle.x, std::min(middle.y, Canvas::Size().y - RectOf(panel_)->Height()), 0});
}
