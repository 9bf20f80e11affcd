/*
 * Checks the board's cells, the marks and outlines laid on them, and the starting values of the
 * sun, grid and deck managers. The Board tests work in a battle set up by the fixture; the last
 * test builds its managers by hand on a bare engine, so that no battle setup changes their
 * defaults.
 */
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/battle/SunManager.h"
#include "game/cards/usage/GridIndicator.h"
#include "game/cards/usage/GridIndicatorHoverTip.h"
#include "game/services/messages/EventDefine_Game.h"
#include "support/Battle.h"

using testing::ElementsAre;
using Board = Battle;

TEST_F(Board, CellsTakeTheirTypesFromTheField) {
    setup.field.PlantableRowList = {0, 4, 9};
    setup.field.WaterRowList = {2};
    // A single cell's entry wins over its row: row 2 is water and not plantable, yet column 1 of
    // it becomes lawn. Column 7 lies outside the five columns, and the entry for it must do no
    // harm.
    setup.field.specialGridList = {{.row = 2, .col = 1, .type = GridType::lawn}, {.row = 0, .col = 7}};
    EXPECT_EQ(Cell({0, 3})->gridType, GridType::lawn);
    EXPECT_EQ(Cell({2, 0})->gridType, GridType::UnPlantable);
    EXPECT_TRUE(Cell({2, 0})->IsWaterEffectEnabled());
    EXPECT_EQ(Cell({2, 1})->gridType, GridType::lawn);
    EXPECT_EQ(Cell({4, 0})->gridType, GridType::EnemyEntry);
    // Cells are stored five to a row, so an unchecked column 5 of row 0 would give index 5, which
    // is the first cell of row 1.
    EXPECT_FALSE(Cell({0, 5})) << "a row does not wrap into the next";
    EXPECT_FALSE(GridManager::Instance()->GetNearGrid(Cell({0, 0}), GridManager::GridDir::down));
}

TEST_F(Board, MarksAndMessagesFollowACardFromCellToCell) {
    const Unit mover = Plant({0, 0});
    const Unit evicted = Plant({1, 0});
    std::vector<std::string> seen;
    const auto note = [&](const char* what) { return Action(this, [&seen, what] { seen.emplace_back(what); }); };
    Cell({0, 0})->AddGridMark("aura", note("arrived"), note("left"));
    // Neither callback of this mark may run: its name is taken, so the first mark stays. Its note
    // would show up in the lists below.
    Cell({0, 0})->AddGridMark("aura", note("a second mark of that name"), nullptr);
    EventMgr::AddListener<GameEventMessage::OnCardMoved>(note("moved"));

    Cell({0, 0})->SetCard(mover.Driver(), false, false);
    Settle();
    // The first "arrived" comes from adding the mark to a cell already occupied. Setting the card
    // on its own cell again then gives "left" and "arrived", but no "moved".
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre("arrived", "left", "arrived"));

    Cell({1, 0})->SetCard(mover.Driver(), false, false);
    Settle();
    // The new cell has no mark, so nothing arrives; the message tells of the move. The plant that
    // stood there is left without a cell and back in the default state.
    EXPECT_THAT(seen, ElementsAre("left", "moved"));
    EXPECT_FALSE(At({0, 0}));
    EXPECT_EQ(At({1, 0}), mover);
    EXPECT_EQ(evicted->cardStateType, CardStateType::Default);
    EXPECT_FALSE(evicted->TargetGrid());
}

TEST_F(Board, OutlinesOfOneCellShareATipThatEndsWithTheLast) {
    using namespace Game::Cards::Skill;
    const auto cell = Cell({2, 2});
    const auto outline = [&] {
        const auto object = SceneObject::Create("Outline");
        object->Add<GridIndicator>()->Init(cell, "当心", Colors::kRed);
        return object;
    };
    // Both outlines are objects of their own, while the tip sits on the cell's object and counts
    // them. It goes from 2 to 1 as one is destroyed, and the component itself is gone after the
    // other.
    const auto first = outline();
    const auto second = outline();
    EXPECT_EQ(cell->Object()->Get<GridIndicatorHoverTip>()->SourceCount(), 2);
    first->Destroy();
    Step(2);
    EXPECT_EQ(cell->Object()->Get<GridIndicatorHoverTip>()->SourceCount(), 1);
    second->Destroy();
    Step(2);
    EXPECT_FALSE(cell->Object()->Get<GridIndicatorHoverTip>());
}

namespace {

// The parts as they are before a room gives them its own values.
using LeftAlone = EngineTest;

// Takes the place of the sun display and keeps the last text it was given, count before maximum.
class SunCounter final : public Component, public ISunUIRenderer {
public:
    void SetSunCountText(int currentSunCount, int maxSunCount) override {
        shown = fmt::format("{}/{}", currentSunCount, maxSunCount);
    }
    void FlySunToken(Vec3) override {}

    std::string shown;
};

TEST_F(LeftAlone, TheSunOpensAtTwoOverOneAndCellsAreOneWide) {
    const auto managers = SceneObject::Create("Managers");
    const auto counter = managers->Add<SunCounter>();
    const auto sun = managers->Add<SunManager>();
    sun->Init(counter);
    EXPECT_EQ(counter->shown, "2/1");
    Start(EventMgrCoroutine::Trigger<EventDefine_Game::OnBattleStartCoroutine>());
    Start(EventMgrCoroutine::Trigger<EventDefine_Game::OnBattleEndCoroutine>());
    Step();
    // Nothing was spent or gained in between: a battle's start and end alone bring the count from
    // 2 to 1.
    EXPECT_EQ(counter->shown, "1/1");

    const auto root = SceneObject::Create("Root");
    root->SetPosition({1, 0, 2});
    const auto board = managers->Add<GridManager>();
    // The root is given before Init, and cell positions are measured from it.
    board->SetStartRoot(root);
    board->Init(BattleEnvironmentSO{});
    const auto cell = board->GetGrid(2, 3);
    EXPECT_EQ(cell, board->grids[13]);
    // Row 2, column 3 is index 2 * 5 + 3 = 13. Its centre lies half a cell further on each axis,
    // 3.5 along x and 2.5 along z, so with the root at (1, 0, 2) it is at (4.5, 0, 4.5).
    EXPECT_LT(glm::distance(cell->Position(), root->Position() + Vec3(3.5f, 0, 2.5f)), 0.0001f);

    const auto deck = managers->Add<DeckManager>();
    EXPECT_EQ(std::pair(deck->InitDrawCount, deck->MaxDrawCountPerTurn), std::pair(2, 1));
}

} // namespace
