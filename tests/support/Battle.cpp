/*
 * Drives the real battle scene for the tests through plain calls. The constructor fills `setup`
 * with an empty scenario and starts a run; the first call that needs a board goes through Begin,
 * which switches to the battle room once. Cards are made by writing definitions into the shared
 * ConfigLoader tables, which the destructor puts back. Actions start something in the game and
 * then call Settle, which steps the engine until it is quiet and answers pick dialogs from the
 * scripted queue.
 */
#include "support/Battle.h"

#include "engine/assets/Definitions.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/battle/SceneBattle.h"
#include "game/battle/SunManager.h"
#include "game/battle/states/StateBattle.h"
#include "game/battle/states/StateDisplay.h"
#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/cards/CardFactory.h"
#include "game/cards/deck/CardInventory.h"
#include "game/cards/merge/FormulaManager.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneSwitcher.h"
#include "game/services/input/MyInput.h"
#include "game/services/messages/EventDefine_Game.h"

namespace {

// Within the ranges of their kinds, above the shipped cards.
constexpr int kFirstPlant = 800;
constexpr int kFirstEnemy = 1800;
constexpr int kFirstSkillCard = 2800;
constexpr int kEndlessTurns = 50;
// Some rules go on after their lock is released, with pauses shorter than this.
constexpr double kQuietSeconds = 1;

// Returns a copy, because DefineSkillCard writes a test's parameters onto the result and the
// loaded asset must not take them on. An unknown name throws at once.
Shared<CardUsageSO> UsageNamed(const std::string& usageAsset) {
    const auto usage = Definitions::Find<CardUsageSO>(usageAsset);
    if (!usage) throw std::invalid_argument("no usage asset is named " + usageAsset);
    return MakeShared<CardUsageSO>(*usage);
}

} // namespace

// The shipped tables are copied before a test can define anything, so the destructor has an
// untouched set to put back.
Battle::Battle() : shippedSkills_(ConfigLoader::SkillSODic), shippedCards_(ConfigLoader::CardConfigsDic) {
    setup.config.name = "Scenario";
    setup.config.OpoonentType = NPCType::None;
    setup.config.turnList.resize(kEndlessTurns);
    setup.field.groundPrefab = "Court";
    setup.field.PlantableRowList = {0, 1, 2, 3};
    StartRun();
    // Counts wins for Settle, BeginAnother and IsWon. The empty routine adds nothing for the game
    // to wait for.
    EventMgrCoroutine::AddListener<EventDefine_Game::OnGameWinCoroutine>({this, [this] {
                                                                              ++wins_;
                                                                              return Routine();
                                                                          }});
}

Battle::~Battle() {
    EXPECT_THAT(picks_, testing::IsEmpty()) << "a scripted pick was never asked for";
    EXPECT_LE(wins_, battles_);
    // The tables are static and outlive the fixture. Without this, a later test would find this
    // one's cards and any shipped definition that Stats::type replaced.
    ConfigLoader::SkillSODic = shippedSkills_;
    ConfigLoader::CardConfigsDic = shippedCards_;
}

void Battle::BeginAnother() {
    ASSERT_EQ(wins_, battles_) << "the battle before is not won";
    // The win leads to the reward, and a switch asked for on the way would be dropped.
    ASSERT_TRUE(StepUntil([] {
        const auto rooms = SceneSwitcher::Instance();
        return !rooms->IsSwitching() && rooms->CurrentSceneType() != SceneType::Battle;
    }));
    // Cleared only once the battle room has been left, since Begin does nothing while the flag is
    // set.
    begun_ = false;
    Begin();
}

void Battle::Begin() {
    // The flag goes up first, so the many calls that begin with Begin cost nothing after the first
    // one.
    if (std::exchange(begun_, true)) return;
    ++battles_;
    const auto deck = RogueManager::Instance()->GetPlayerCardInventory();
    // The run's own cards are taken out, so the deck holds exactly what `setup.deck` lists, also
    // in a second battle.
    deck->RemoveCardsByReference(deck->CardList());
    for (const CardType type : setup.deck) deck->AddCard(CardFactory::CreateCardData(type));

    // The battle gets its own config and field objects, made from `setup`, which BeginAnother
    // reads again.
    const auto config = MakeShared<BattleConfig>(setup.config);
    config->EnvironmentSO = MakeShared<BattleEnvironmentSO>(setup.field);
    // The config is captured by value, so it stays alive until the room calls back. The sun and
    // draw numbers are written after Init, so that nothing Init sets can replace them.
    SceneSwitcher::Instance()->Switch(SceneType::Battle, [this, config](const Ref<SceneBase>& room) {
        const auto battle = room.As<SceneBattle>();
        battle->Init(config);
        battle->battleManager->sunMgr->InitialSunCount = setup.sun;
        battle->battleManager->sunMgr->SunCountPerTurn = setup.income;
        battle->battleManager->DeckMgr->InitDrawCount = setup.firstDraw;
        battle->battleManager->DeckMgr->MaxDrawCountPerTurn = setup.draw;
    });
    // Throws instead of only noting a failure, because the calls that follow would work on a
    // battle that is not there.
    if (!StepUntil([] { return BattleManager::Instance() && BattleManager::Instance()->IsPlayerPhase(); })) {
        throw std::runtime_error("the battle did not begin");
    }
    Settle();
}

// Counts up from the given number to the first type without a definition: a test's first plant
// gets 800 if that is free, its second 801. When `stats.type` is set, the number is ignored and
// that type's definition is replaced.
Shared<CardConfig> Battle::Define(const Stats& stats, int firstFreeNumber) {
    while (ConfigLoader::CardConfigsDic.Contains(static_cast<CardType>(firstFreeNumber))) ++firstFreeNumber;
    const auto config = MakeShared<CardConfig>();
    config->CardType = stats.type.value_or(static_cast<CardType>(firstFreeNumber));
    config->name = config->CardName = EnumName(config->CardType);
    config->sunCost = stats.cost;
    config->IsXCost = stats.xCost;
    config->StartAttackDamage = stats.attack;
    config->StartAttackMultiplier = stats.strikes;
    config->StartHealth = stats.health;
    config->StartArmor = stats.armor;
    config->AttackRange = stats.range;
    config->IsBoss = stats.boss;
    config->plantableGridTypList = {GridType::lawn};
    config->cardUsageConfig = UsageNamed(stats.usage.empty() ? "Creature" : stats.usage);
    for (const std::string& name : stats.skills) {
        config->cardSkills.push_back(ConfigLoader::SkillSODic.GetOr(name));
        if (!config->cardSkills.back()) throw std::invalid_argument("no skill asset with a class is named " + name);
    }
    // Stored last, so a skill name that throws leaves no half-made card in the table. The table
    // and the caller share one object, which lets DefineSkillCard go on changing it.
    return ConfigLoader::CardConfigsDic[config->CardType] = config;
}

CardType Battle::DefinePlant(const Stats& stats) { return Define(stats, kFirstPlant)->CardType; }

CardType Battle::DefineEnemy(const Stats& stats) { return Define(stats, kFirstEnemy)->CardType; }

CardType Battle::DefineSkillCard(const std::string& usageAsset, const Params& params, const Stats& stats) {
    const auto config = Define(stats, kFirstSkillCard);
    config->CardClass = CardClass::Skill;
    // Replaces whatever usage Define chose, so `stats.usage` has no effect on skill cards. Each
    // card has its own copy, and two cards of one usage can differ in parameters.
    config->cardUsageConfig = UsageNamed(usageAsset);
    for (const Param& param : params) {
        // Catches a misspelt parameter, which would otherwise leave the usage at its shipped value
        // and the test with a puzzling result.
        EXPECT_TRUE(config->cardUsageConfig->Attribute.HasAttribute(param.key))
            << usageAsset << " has no " << param.key;
        config->cardUsageConfig->Attribute.ModifyAttribute(param.key, param.text);
    }
    return config->CardType;
}

void Battle::DefineFormula(CardType a, CardType b, CardType output) {
    const auto formula = MakeShared<MergeSO>();
    formula->cardA = a;
    formula->cardB = b;
    formula->cardOutput = output;
    // Goes to the run's own formula manager, so it works before the battle begins.
    RogueManager::Instance()->player->FormulaManager->RegisterFormula(formula);
}

Unit Battle::Place(Spot spot, CardType type, bool isEnemy) {
    Begin();
    const Unit unit = CardFactory::CreateCard(type, isEnemy);
    EXPECT_TRUE(CardFactory::CreateCardAtGrid(unit.card, spot.row, spot.col, isEnemy)) << spot << " is taken";
    Settle();
    return unit;
}

Unit Battle::Hold(CardType type) {
    Manager()->JoinCardInHand(type);
    // Relies on the new card joining at the end of the hand.
    return Hand().back();
}

bool Battle::Play(const Unit& held, Spot target, std::optional<Spot> second) {
    EXPECT_THAT(Hand(), testing::Contains(held));
    // Stops before the hand's state is switched, so a refused card stays where it was.
    if (!held.Driver() || !held->IsAbleToDisplay()) return false;
    // Kept apart from the unit, because the driver may be destroyed while the card resolves; the
    // return line reads that as played.
    const Ref<CardDriver> object = held.Driver();
    const auto handView = Manager()->GetFSM().SwitchState<StateDisplay>();
    handView->Set(object);
    handView->PlayAt(Cell(target));
    if (second) handView->PlayAt(Cell(*second));
    Settle();
    // Still selected after everything came to rest means the card wants one more target than the
    // test gave. Playing at no cell ends the wait, so that later calls are not stuck behind it.
    if (handView && handView->Selected()) {
        ADD_FAILURE() << "the card still waits for a target";
        handView->PlayAt(nullptr);
    }
    return !object || object->cardStateType != CardStateType::InHand;
}

void Battle::GiveRelic(ItemType type) {
    // Needs the run but not the battle, so relics can be given before Begin.
    Start(RogueManager::Instance()->player->AddItemCoroutine(type));
    Settle();
}

void Battle::Hurt(const Unit& target, int damage, AttackType type) {
    target->Hurt({.attackType = type, .Damage = damage, .hurter = target.Driver()});
    Settle();
}

void Battle::Kill(const Unit& target) {
    // Runs the death routine itself; no damage is dealt, so armour cannot prevent it.
    Start(target->OnDeadCoroutine());
    Settle();
}

void Battle::EndTurn(int turns) {
    for (int i = 0; i < turns; ++i) {
        // Checked before every turn: a win or loss in turn 2 of 5 stops the loop there.
        ASSERT_TRUE(Manager()->IsPlayerPhase()) << "the battle is over";
        Manager()->EndMyTurn();
        Settle();
    }
}

bool Battle::IsBusy() const {
    // Locked input or a running command means the game is still acting. Before a battle there is
    // no board, and these two decide alone. A dead occupant counts as busy until its cell lets it
    // go.
    if (!MyInput::IsEnabled() || !CmdSequenceManager::GlobalSequence()->IsIdle()) return true;
    const auto board = GridManager::Instance();
    return board && std::ranges::any_of(board->grids, [](const Ref<CardGrid>& cell) {
               const auto occupant = cell->GetCardDriver();
               return cell->IsPlacing() || (occupant && (occupant->IsResolvingHurt() || occupant->IsDead()));
           });
}

// It stops short at a win or a loss, while the board can still be read.
void Battle::Settle() {
    const int winsBefore = wins_;
    // Start of the current quiet stretch. Each busy step moves it forward, so a pause of 0.9
    // seconds between two effects does not end the wait.
    double quietSince = Time::RealNow();
    const bool settled = StepUntil([&] {
        // Comes first in each step, because an open dialog would otherwise wait for a choice until
        // the time limit.
        AnswerPickDialog();
        if (IsBusy()) quietSince = Time::RealNow();
        const auto run = RogueManager::Instance();
        // A new win ends the wait at once, even while the game is busy; a loss still lets the
        // running commands finish.
        if (!run || wins_ > winsBefore) return true;
        if (run->IsGameLose()) return CmdSequenceManager::GlobalSequence()->IsIdle();
        return Time::RealNow() - quietSince >= kQuietSeconds;
    });
    EXPECT_TRUE(settled) << "the battle never came to rest; input is held by '" << MyInput::CurrentHandleName() << "'";
}

void Battle::AnswerPickDialog() {
    const auto dialog = UICardDisplayManager::Instance();
    if (!dialog || !dialog->Selection()) return;
    if (picks_.empty()) throw std::logic_error("a pick dialog opened that the test did not script");
    const std::vector<int> indices = std::move(picks_.front());
    // Removed before it is used, so each answer serves one dialog. If the dialog refuses the
    // choice and stays open, the next step takes the next answer or throws.
    picks_.pop_front();
    for (const int index : indices) dialog->Selection()->Toggle(dialog->DisplayList().at(index));
    if (indices.empty()) {
        dialog->Exit();
    } else {
        dialog->TryCompleteSelection();
    }
}

Ref<CardGrid> Battle::Cell(Spot spot) {
    Begin();
    return GridManager::Instance()->GetGrid(spot.row, spot.col);
}

Ref<BattleManager> Battle::Manager() {
    Begin();
    return BattleManager::Instance();
}

// Reads the run's player and does not begin the battle.
int Battle::Sanity() const { return RogueManager::Instance()->player->data->Health(); }
