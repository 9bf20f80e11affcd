/*
 * Gives each picture a cell on a shelf of about its height, opening new shelves upward through the
 * pages while there is room. Only when that fails is an old cell handed on, and its raised
 * generation tells `Renew` that the former lease no longer holds.
 */
#include "engine/render/AtlasPacker.h"

namespace {

// A picture may take a shelf up to this much taller than itself, or a cell this much larger.
constexpr float kShelfWaste = 1.3f;
constexpr int kCellWaste = 2;

} // namespace

std::optional<AtlasPacker::Lease> AtlasPacker::Allocate(Vec2Int size, std::int64_t frame) {
    if (Shelf* shelf = FindShelf(size)) {
        cells_.push_back({{shelf->used, shelf->y, size.x, shelf->height}, frame});
        shelf->used += size.x;
        return Lease{cells_.size() - 1};
    }
    Cell* oldest = nullptr;
    for (Cell& cell : cells_) {
        const bool suits = cell.area.width >= size.x && cell.area.height >= size.y &&
                           cell.area.width * cell.area.height <= size.x * size.y * kCellWaste;
        // Strictly older than `frame`, so a cell used in this frame is never handed on.
        if (suits && cell.lastUsed < (oldest ? oldest->lastUsed : frame)) oldest = &cell;
    }
    if (!oldest) return std::nullopt;
    oldest->lastUsed = frame;
    return Lease{static_cast<std::size_t>(oldest - cells_.data()), ++oldest->generation};
}

bool AtlasPacker::Renew(Lease lease, std::int64_t frame) {
    Cell& cell = cells_[lease.cell];
    if (cell.generation != lease.generation) return false;
    cell.lastUsed = frame;
    return true;
}

AtlasPacker::Shelf* AtlasPacker::FindShelf(Vec2Int size) {
    const int tallest = FloorToInt(static_cast<float>(size.y) * kShelfWaste);
    for (Shelf& shelf : shelves_) {
        if (shelf.height >= size.y && shelf.height <= tallest && shelf.used + size.x <= side_) return &shelf;
    }
    if (size.x > side_ || size.y > side_) return nullptr;
    int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (top < side_ && top + size.y > firstHeight_) firstHeight_ = side_;
    // A shelf may not straddle two pages: with a side of 1024, a top of 1000 and a height of 50,
    // it starts at 1024 instead.
    if (top % side_ + size.y > side_) top += side_ - top % side_;
    if (top >= side_ * pages_) return nullptr;
    return &shelves_.emplace_back(Shelf{top, size.y, 0});
}

int AtlasPacker::RoomLeft() const {
    if (shelves_.empty()) return firstHeight_;
    const int top = shelves_.back().y + shelves_.back().height;
    // Less one, so that a top of exactly 1024 still counts as the end of page 0.
    const int page = (top - 1) / side_;
    return PageHeight(page) - (top - page * side_);
}
