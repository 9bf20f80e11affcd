/*
 * Lets panel tests run on definition tables of their own. The constructor fills private tables
 * with the bare minimum and swaps them with the shared ones; the destructor swaps back, so the
 * shipped definitions return and the test's own die with the fixture. In between, the Define
 * helpers write straight into the shared tables, and Press and Tap act on the panels as a player
 * would.
 */
#pragma once
// A scene with the shared panels and no run, whose cards, skills, formulas and relics are only those the test defines.

#include "engine/assets/Definitions.h"
#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/cards/Card.h"
#include "game/cards/CardFactory.h"
#include "game/cards/merge/FormulaManager.h"
#include "game/screens/Overlays.h"
#include "game/screens/atlas/AtlasUI.h"
#include "game/services/definitions/ConfigLoader.h"
#include "game/services/input/MyInput.h"
#include "support/PointerTest.h"

class PanelTest : public PointerTest {
protected:
    PanelTest() {
        // Must come before the swap, so that the shipped formulas are loaded into the list that is
        // set aside and not into the test's.
        ConfigLoader::LoadMergeConfig();
        // Every creature is built with these two skills, and a registry must hold some formula.
        for (const char* name : {"Attack", "AttackRange"}) skills_[name] = Definitions::Find<CardSkillSO>(name);
        formulas_.push_back(MakeShared<MergeSO>());
        formulas_[0]->cardA = formulas_[0]->cardB = formulas_[0]->cardOutput = CardType{999};
        SwapTables();
        MyInput::CLear();
    }
    // The same swap undoes itself, so it must run exactly twice in a fixture's life.
    ~PanelTest() override { SwapTables(); }

    static Shared<Card> DefineCard(CardType type, CardRarity rarity = CardRarity::Normal) {
        const auto config = MakeShared<CardConfig>();
        config->CardType = type;
        config->CardRarity = rarity;
        config->CardName = EnumName(type);
        config->StartHealth = 1;
        ConfigLoader::CardConfigsDic[type] = config;
        // Created only after its definition is in the table, because the factory is given nothing
        // but the type.
        return CardFactory::CreateCard(type);
    }
    // Of the types numbered from 0 up.
    static std::vector<Shared<Card>> DefineCards(int count) {
        std::vector<Shared<Card>> cards;
        cards.reserve(count);
        // A count of 3 defines types 0, 1 and 2, replacing any that the test had defined under
        // those numbers.
        for (int i = 0; i < count; ++i) cards.push_back(DefineCard(static_cast<CardType>(i)));
        return cards;
    }
    static Shared<CardSkillSO> DefineSkill(const std::string& name, std::string description) {
        const auto skill = MakeShared<CardSkillSO>();
        skill->name = skill->SkillName = name;
        skill->SkillDescriptionFormat = std::move(description);
        // The table and the caller share the object, so a test can go on changing the skill it
        // gets back.
        return ConfigLoader::SkillSODic[name] = skill;
    }
    static Shared<ItemSO> DefineRelic(ItemType type, std::string description = "") {
        const auto relic = MakeShared<ItemSO>();
        relic->item = MakeShared<PassiveItem>();
        relic->item->type = type;
        relic->item->Name = EnumName(type);
        relic->item->Description = std::move(description);
        return ConfigLoader::ItemConfigsDic[type] = relic;
    }
    static Shared<MergeSO> DefineFormula(CardType a, CardType b, CardType output) {
        const auto formula = MakeShared<MergeSO>();
        formula->cardA = a;
        formula->cardB = b;
        formula->cardOutput = output;
        ConfigLoader::MergeSOList.push_back(formula);
        // The manager is set up anew from the whole list, since adding to the list alone does not
        // tell it of the formula.
        FormulaManager::GloabalFormulaManager().InitMergeSO();
        return formula;
    }

    // Waits for whatever is fading in.
    static void Press(std::string_view name) {
        StepSeconds(0.1f);
        Click(name);
    }
    static void Tap(Key key) {
        // Press and release are queued together, and Settle steps until both have been taken in.
        Input::InjectKey(key, true);
        Input::InjectKey(key, false);
        Settle();
    }

    // Member initialisers run before the constructor's body, so the panels are built while the
    // shipped tables are still in place. `view` is declared after `atlas` and is therefore looked
    // up once the panels have been built.
    Ref<AtlasUI> atlas = Overlays::BuildShared();
    Ref<UICardDisplayManager> view = UICardDisplayManager::Instance();

private:
    void SwapTables() {
        std::swap(skills_, ConfigLoader::SkillSODic);
        std::swap(cards_, ConfigLoader::CardConfigsDic);
        std::swap(formulas_, ConfigLoader::MergeSOList);
        std::swap(relics_, ConfigLoader::ItemConfigsDic);
        // The formula manager must follow every swap, or it would go on answering from the list
        // that was just taken away.
        FormulaManager::GloabalFormulaManager().InitMergeSO();
    }

    decltype(ConfigLoader::SkillSODic) skills_;
    decltype(ConfigLoader::CardConfigsDic) cards_;
    decltype(ConfigLoader::MergeSOList) formulas_;
    decltype(ConfigLoader::ItemConfigsDic) relics_;
};
