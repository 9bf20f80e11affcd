/*
 * Builds the board's cells, gives them their types and finds cells and cards on them. SetStartRoot
 * has to come before Init, since the cells are created under that root. GetGrid depends on the
 * order in which GenerateGrid fills the list, and the queries for each side filter the living
 * cards that GetAllCardDrivers collects.
 */
#include "game/battle/GridManager.h"

#include "engine/assets/Definitions.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/battle/view/CellView.h"
#include "game/cards/Card.h"
#include "game/cards/CardDriver.h"
#include "game/services/definitions/BattleEnvironmentSO.h"
#include "game/services/definitions/GridCoverSO.h"

namespace {

// Thinner than a card, so that the card standing on a cell is what the pointer meets first.
constexpr float kCellThickness = 0.01f;
// Lowered by half its thickness, the collider reaches from -0.01 up to 0, so its top is level with
// the cell.
constexpr Vec3 kCellColliderCentre{0, -kCellThickness / 2, 0};

bool IsEnemy(const Ref<CardDriver>& driver) { return driver->IsEnemy(); }

} // namespace

void GridManager::SetStartRoot(const Ref<SceneObject>& root) {
    if (root) {
        root_ = root;
    } else {
        Log::Error("root is null");
    }
}

void GridManager::Init(const BattleEnvironmentSO& field) {
    GenerateGrid(field.RowCount, field.ColCount);
    for (const auto& cell : grids) {
        if (Contains(field.PlantableRowList, cell->Row)) cell->gridType = GridType::lawn;
        cell->SetWaterEffectEnabled(Contains(field.WaterRowList, cell->Row));
    }
    for (const auto& special : field.specialGridList) {
        // Special cells override the row's type set above. An entry that lies off the board finds
        // no cell and is skipped.
        if (const auto cell = GetGrid(special.row, special.col)) cell->gridType = special.type;
    }
    for (const auto& cell : grids) {
        // This comes after the other types, so the last row is the entry row whatever the field
        // lists for it. Painting waits until the type is final.
        if (cell->Row == Length - 1) cell->gridType = GridType::EnemyEntry;
        cell->view->Paint(cell->gridType, cell->IsWaterEffectEnabled());
    }
}

void GridManager::GenerateGrid(int rows, int cols) {
    Width = cols;
    Length = rows;
    grids.clear();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            // The root is the corner of cell (0, 0), so half a cell is added to reach the centre.
            // Row 2, column 1 with cells 1 wide and 2 long gives (1.5, 0, 5).
            const Vec3 centre = (Vec3(col, 0, row) + Vec3(0.5f, 0, 0.5f)) * Vec3(gridWidth, 0, gridLength);
            const auto object = root_->CreateChild(fmt::format("Cell_{}_{}", row, col), centre);
            object->layer = Layer::Grid;
            object->Add<Collider>(Vec3(gridWidth, kCellThickness, gridLength), kCellColliderCentre);
            const auto cell = object->Add<CardGrid>();
            cell->Row = row;
            cell->Col = col;
            cell->view = CellView::Build(object, {gridWidth, gridLength});
            grids.push_back(cell);
        }
    }
}

Ref<CardGrid> GridManager::GetGrid(int row, int col) const {
    // Both coordinates are checked because the index alone would not reveal a bad column: at width
    // 5, row 1 and column -1 would give index 4, the last cell of row 0.
    if (row < 0 || col < 0 || row >= Length || col >= Width) return nullptr;
    return grids[row * Width + col];
}

Ref<CardGrid> GridManager::GetNearGrid(const Ref<CardGrid>& cell, GridDir direction) const {
    if (!cell) return nullptr;
    switch (direction) {
        case GridDir::up: return GetGrid(cell->Row + 1, cell->Col);
        case GridDir::down: return GetGrid(cell->Row - 1, cell->Col);
        case GridDir::left: return GetGrid(cell->Row, cell->Col - 1);
        case GridDir::right: return GetGrid(cell->Row, cell->Col + 1);
    }
    return nullptr;
}

std::vector<Ref<CardDriver>> GridManager::GetAllCardDrivers() const {
    std::vector<Ref<CardDriver>> living;
    for (const auto& cell : grids) {
        const Ref<CardDriver> occupant = cell ? cell->GetCardDriver() : nullptr;
        // A dead card may still occupy its cell. It is left out here, although the cell does not
        // count as free for that reason.
        if (occupant && !occupant->IsDead()) living.push_back(occupant);
    }
    return living;
}

std::vector<Ref<CardDriver>> GridManager::GetAllFriendCardDriver() const {
    return Filtered(GetAllCardDrivers(), std::not_fn(IsEnemy));
}

std::vector<Ref<CardDriver>> GridManager::GetAllEnemyCardDriver() const {
    return Filtered(GetAllCardDrivers(), IsEnemy);
}

void GridManager::CleanAllCards() {
    for (const auto& cell : grids) {
        // Dead cards that still occupy a cell are removed as well, since only occupancy is tested.
        if (!cell->IsEmpty()) cell->GetCardDriver()->Object()->Destroy();
    }
}

const GridCover* GridManager::GetCoverData(GridCoverType type) {
    const auto table = Definitions::Load<GridCoverSO>(GridCoverSO::kAssetName);
    return table ? table->gridCovers.Find(type) : nullptr;
}

std::vector<Rect> GridManager::CellsOnCanvas() const {
    std::vector<Rect> cells;
    for (const auto& cell : grids) {
        // Skipped cells leave no placeholder, so an index in the result matches `grids` only while
        // every cell exists.
        if (!cell) continue;
        // The limits start reversed so that the first corner replaces both. All four corners are
        // needed, because a cell seen at an angle is no upright rectangle on the canvas; the
        // result is the box around it.
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const float x : {-0.5f, 0.5f}) {
            for (const float z : {-0.5f, 0.5f}) {
                const Vec2 corner = Canvas::WorldToCanvas(cell->Position() + Vec3(x * gridWidth, 0, z * gridLength));
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
        }
        cells.push_back(Rect::FromCorners(low, high));
    }
    return cells;
}
