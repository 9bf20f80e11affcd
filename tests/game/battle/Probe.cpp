/*
 * Supplies skills and card usages that append to ProbedBattle::trace when they run, and the
 * fixture helpers that put them on cards. The register macros make each class available under its
 * name, and the helpers pick a class by writing that name into a skill or a card's usage config,
 * so the strings and the class names have to match. The trace is static because the probes know no
 * fixture, and the constructor empties it for each test.
 */
#include "game/battle/Probe.h"

#include "game/cards/usage/UBase_HandleAll.h"
#include "game/cards/usage/Usages.h"
#include "game/services/input/MyInput.h"

namespace Game::Cards::Skill {

class CS_Probe final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        // The name is read when the skill acts, so it may be given to the card after the skill has
        // been added.
        ProbedBattle::trace.push_back(self->Data().CardName);
        co_return;
    }
};
REGISTER_SKILL(CS_Probe);

// Takes its time to enter the board, and writes under its asset's name. A card has each class once, so there are two.
class ProbeEntrance : public CardSkillBase {
    Routine OnCardDisplay(Ref<CardDriver>) override {
        // Copied before the wait, so the closing entry does not need the skill's asset any more.
        const std::string name = SkillSO->name;
        // The suffix appears only while input is locked. A test that expects the plain "enters"
        // thereby also checks that no lock was held.
        ProbedBattle::trace.push_back(name + " enters" + (MyInput::IsEnabled() ? "" : " under a lock"));
        co_await Seconds(ProbedBattle::entranceSeconds);
        ProbedBattle::trace.push_back(name + " is in");
    }
};
class CS_ProbeEntrance final : public ProbeEntrance {};
REGISTER_SKILL(CS_ProbeEntrance);
class CS_ProbeLaterEntrance final : public ProbeEntrance {};
REGISTER_SKILL(CS_ProbeLaterEntrance);

} // namespace Game::Cards::Skill

namespace Game::Cards::Usage {

// Takes its text by value because callers pass temporaries: the copy lives in the coroutine
// through the wait. The handle's name is read before that wait, so it is the one in force as the
// effect starts.
static Routine Note(std::string what) {
    ProbedBattle::trace.push_back(what + " under " + MyInput::CurrentHandleName());
    co_await Seconds(0.5f);
}

class U_ProbeEnemy final : public UBase_HandleOneCard {
    bool IsTargetType(const Shared<Card>& target) override { return target->IsEnemy(); }
    Routine HandleExecute() override { co_await Note(fmt::format("X={}", GetXCostValue())); }
};
REGISTER_USAGE(U_ProbeEnemy);

class U_ProbeEndTurn final : public UBase_HandleOneGrid {
    bool IsTargetGrid(const Ref<CardGrid>& grid) override { return grid->IsEmpty(); }
    Routine HandleExecute() override {
        // The turn is ended first and the effect goes on a little longer, so the two overlap.
        BattleManager::Instance()->EndMyTurnForce();
        co_await Seconds(0.1f);
    }
};
REGISTER_USAGE(U_ProbeEndTurn);

class U_ProbeSlay final : public UBase_HandleOneCard {
    bool IsTargetType(const Shared<Card>&) override { return true; }
    Routine HandleExecute() override {
        // The death is awaited before the 3 seconds begin, which leaves a clear gap between the
        // kill and the end of the effect.
        co_await targetCardDriver->OnDeadCoroutine();
        co_await Seconds(3);
        ProbedBattle::trace.emplace_back("effect over");
    }
};
REGISTER_USAGE(U_ProbeSlay);

class U_ProbeLinger final : public UBase_HandleOneGrid {
    bool IsTargetGrid(const Ref<CardGrid>&) override { return true; }
    Routine HandleExecute() override {
        ProbedBattle::trace.emplace_back("effect begins");
        // Long enough for a test to leave the battle in between. "effect over" is then written
        // only if the routine outlived its battle.
        co_await Seconds(ProbedBattle::kLingerSeconds);
        ProbedBattle::trace.emplace_back("effect over");
    }
};
REGISTER_USAGE(U_ProbeLinger);

class U_ProbeAll final : public UBase_HandleAll {
    bool IsTargetType(const Shared<Card>&) override { return true; }
    Routine HandleExecute() override { co_await Note("all"); }
};
REGISTER_USAGE(U_ProbeAll);

class U_ProbePair final : public UBase_HandleTwoCards {
    bool IsTargetTypeFirst(const Shared<Card>& target) override { return !target->IsEnemy(); }
    bool IsTargetTypeSecond(const Shared<Card>&) override { return true; }
    Routine HandleExecute() override {
        co_await Note(firstCardDriver->Data().CardName + ">" + secondCardDriver->Data().CardName);
    }
};
REGISTER_USAGE(U_ProbePair);

class U_ProbeCarry final : public UBase_HandleOneCardAndOneGrid {
    bool IsTargetCard(const Shared<Card>&) override { return true; }
    bool IsTargetGrid(const Ref<CardGrid>& grid) override { return grid->IsEmpty(); }
    Routine HandleExecute() override {
        // The card is moved before the note, so it already stands on its new cell when the trace
        // shows the entry.
        targetGrid->SetCard(targetCardDriver, false, false);
        co_await Note("carry");
    }
};
REGISTER_USAGE(U_ProbeCarry);

} // namespace Game::Cards::Usage

ProbedBattle::ProbedBattle() {
    trace.clear();
    // Entrances last 20 seconds unless a test sets a shorter time after construction.
    entranceSeconds = kLingerSeconds;
}

Unit ProbedBattle::Named(const std::string& name, const Unit& unit) {
    CardSkillSO probe;
    probe.name = probe.ScriptObject = "CS_Probe";
    unit.card->SkillManager->AddCardSkill(probe);
    unit.Data().CardName = name;
    return unit;
}

Unit ProbedBattle::Entering(const Unit& unit, const std::string& entrance) {
    CardSkillSO probe;
    // A card holds each class once, so the second call has to use the other one. A third call
    // would pick the later class again.
    probe.ScriptObject =
        unit.card->SkillManager->Find("CS_ProbeEntrance") ? "CS_ProbeLaterEntrance" : "CS_ProbeEntrance";
    probe.name = entrance;
    unit.card->SkillManager->AddCardSkill(probe);
    return unit;
}

Unit ProbedBattle::ProbeCard(const std::string& usageClass, const Stats& stats) {
    const CardType type = DefineSkillCard("Creature", {}, stats);
    // Changes the config of the freshly defined type, before a card of it is put into the hand.
    ConfigLoader::CardConfigsDic[type]->cardUsageConfig->ScriptObject = usageClass;
    return Hold(type);
}
