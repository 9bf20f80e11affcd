/*
 * Redirects damage from allies to this card through two layers of callbacks. Marks on the other
 * cells of the row report the cards that enter and leave, and each reported card gets a BeforeHurt
 * listener on its OnHurt event. That listener empties the ally's hit and deals a copy to this
 * driver. The marks are laid again when the card changes cell and removed when its driver is
 * unbound.
 */
#include "engine/core/Guid.h"
#include "game/cards/Rules.h"
#include "game/effects/FloatTextUI.h"

namespace Game::Cards::Skill {

// Takes every hit aimed at the allies in its row. It marks the row's cells, which tell it who comes and goes.
class CS_HoloProtect final : public CardSkillBase {
    static constexpr const char* kTextColor = "#79d2ffff";

    void OnDriverBind(Ref<CardDriver> self) override {
        // The fresh Guid keeps these marks apart from those of another protector in the same row,
        // so that removing one set leaves the other.
        markName_ = "holoProtect" + Guid::New().ToString();
        self->OnCardGridChange.Add({this, [this](Ref<CardGrid>, Ref<CardGrid> cell) { MarkRowOf(cell); }});
        MarkRowOf(self->TargetGrid());
    }

    void OnDriverDisBind(Ref<CardDriver> self) override {
        self->OnCardGridChange.RemoveOwnedBy(this);
        MarkRowOf(nullptr);
    }

    void MarkRowOf(const Ref<CardGrid>& own) {
        // The old marks go first, and the list is emptied as they are read, so a null cell, as on
        // unbinding, leaves nothing marked.
        for (const auto& cell : std::exchange(markedCells_, {})) {
            if (cell) cell->RemoveGridMark(markName_);
        }
        if (!own) return;
        markedCells_ = Filtered(GridManager::Instance()->grids,
                                [&](const auto& cell) { return cell->Row == own->Row && cell != own; });
        for (const auto& cell : markedCells_) {
            cell->AddGridMark(markName_, {this, &CS_HoloProtect::OnCardEnter}, {this, &CS_HoloProtect::OnCardExit});
        }
    }

    bool IsTargetCard(const Card& other) const {
        // Cards with this same skill are left out, or two protectors in a row would pass a hit
        // back and forth.
        return other.IsTheSameForce(*card) && !other.SkillManager->IsContainsSkill<CS_HoloProtect>();
    }

    // Every card in the row is watched, because either card may change sides while it stands there.
    void OnCardEnter(Ref<CardDriver> driver) {
        driver->Card()->OnHurt.AddListener({this, &CS_HoloProtect::BeforeHurt});
        if (!IsTargetCard(*driver->Card())) return;
        Log::Info("{}Enter", driver->Card()->ToString());
        ShowFloatText(driver->Object(), "全息护佑", kTextColor);
    }

    void OnCardExit(Ref<CardDriver> driver) {
        driver->Card()->OnHurt.RemoveListener({this, &CS_HoloProtect::BeforeHurt});
        if (IsTargetCard(*driver->Card())) Log::Info("{}Exit", driver->Card()->ToString());
    }

    Routine BeforeHurt(Shared<AttackData> attack, Ref<CardDriver> ally) {
        const auto self = Driver();
        if (!self || !ally || !IsTargetCard(*ally->Card()) || attack->Damage == 0) co_return;
        // The copy must be taken before the damage is cleared, or it would carry 0. A hit of 5 on
        // an ally becomes 0 there and 5 here.
        AttackData redirected = *attack;
        redirected.AttackerGrid = nullptr;
        attack->Damage = 0;
        if (!self->IsDead()) self->Hurt(std::move(redirected));
    }

    std::string markName_;
    std::vector<Ref<CardGrid>> markedCells_;
};
REGISTER_SKILL(CS_HoloProtect);

} // namespace Game::Cards::Skill
