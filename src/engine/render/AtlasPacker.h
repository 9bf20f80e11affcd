#pragma once
// Hands out the cells of some square pages, shelf by shelf. When all are full it takes back the cell that has gone
// unused the longest, but never one of the current frame.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Image.h"

class AtlasPacker {
public:
    // A claim on a cell, which lapses when the cell is given to another.
    struct Lease {
        std::size_t cell = 0;
        int generation = 0;
    };

    AtlasPacker(int side, int pages) : side_(side), pages_(pages) {}

    std::optional<Lease> Allocate(Vec2Int size, std::int64_t frame);
    // Marks the cell as used in this frame. False when the lease has lapsed.
    bool Renew(Lease lease, std::int64_t frame);
    Vec2Int Origin(Lease lease) const { return {cells_[lease.cell].area.x, cells_[lease.cell].area.y % side_}; }
    int Page(Lease lease) const { return cells_[lease.cell].area.y / side_; }

private:
    struct Shelf {
        int y, height, used;
    };
    struct Cell {
        PixelRect area;
        std::int64_t lastUsed;
        int generation = 0;
    };

    Shelf* FindShelf(Vec2Int size);

    int side_;
    int pages_;
    // Their y runs on through the pages.
    std::vector<Shelf> shelves_;
    std::vector<Cell> cells_;
};
