#pragma once
// The board, which owns its cells. Columns are lanes; row 0 is the player's side and enemies enter on the last row.

#include <vector>

#include "game/battle/CardGrid.h"
#include "game/services/BaseMonoManager.h"

struct BattleEnvironmentSO;

class GridManager final : public BaseMonoManager<GridManager> {
public:
    // Up is towards the enemies' entry row.
    enum class GridDir { up, down, left, right };

    // The corner of cell (0, 0).
    void SetStartRoot(const Ref<SceneObject>& root);
    void Init(const BattleEnvironmentSO& field);

    // None off the board.
    Ref<CardGrid> GetGrid(int row, int col) const;
    Ref<CardGrid> GetNearGrid(const Ref<CardGrid>& cell, GridDir direction) const;

    // The living cards, row by row from the player's side.
    std::vector<Ref<CardDriver>> GetAllCardDrivers() const;
    std::vector<Ref<CardDriver>> GetAllFriendCardDriver() const;
    std::vector<Ref<CardDriver>> GetAllEnemyCardDriver() const;
    void CleanAllCards();

    static const GridCover* GetCoverData(GridCoverType type);
    // Where each cell shows on the interface, in canvas units.
    std::vector<Rect> CellsOnCanvas() const;

    int Width = 0;
    int Length = 0;
    float gridWidth = 1;
    float gridLength = 1;
    // Row-major.
    std::vector<Ref<CardGrid>> grids;
    bool hasTriggeredGraffitiDialogThisBattle = false;

private:
    void GenerateGrid(int rows, int cols);

    Ref<SceneObject> root_;
};
