#pragma once
// Hands out the cells of some square pages, shelf by shelf. When all are full it takes back the cell that has gone
// unused the longest, but never one of the current frame. The first page may start lower than it is wide, so that a
// screen of a few pictures does not pay for a whole page; it grows to a square once its shelves reach the top.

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

    AtlasPacker(int side, int pages, int firstHeight = 0)
        : side_(side), pages_(pages), firstHeight_(firstHeight > 0 ? std::min(firstHeight, side) : side) {}

    std::optional<Lease> Allocate(Vec2Int size, std::int64_t frame);
    // Marks the cell as used in this frame. False when the lease has lapsed.
    bool Renew(Lease lease, std::int64_t frame);
    Vec2Int Origin(Lease lease) const { return {cells_[lease.cell].area.x, cells_[lease.cell].area.y % side_}; }
    int Page(Lease lease) const { return cells_[lease.cell].area.y / side_; }
    // How many texel rows the page holds now.
    int PageHeight(int page) const { return page == 0 ? firstHeight_ : side_; }
    // Rows above the highest shelf of the last page begun, in which a new shelf may still open.
    int RoomLeft() const;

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
    int firstHeight_;
    // Their y runs on through the pages.
    std::vector<Shelf> shelves_;
    std::vector<Cell> cells_;
};
