/*
 * Stores an image as one shared, constant buffer per row and copies those buffers back on restore.
 */
#include "game/sketch/board/Snapshot.h"

#include <cstring>

namespace SketchBoard {

Snapshot::Snapshot(const Image& picture, const Snapshot* previous) {
    for (int y = 0; y < picture.Height(); ++y) {
        const std::span pixels(&picture.At(0, y), picture.Width());
        const auto matches = [&](const Row& row) {
            return std::memcmp(row->data(), pixels.data(), pixels.size_bytes()) == 0;
        };
        // The same row of the earlier snapshot is tried first, then the row just stored. With no
        // earlier snapshot, a blank picture of 3 rows keeps one buffer and three pointers to it.
        if (previous && matches(previous->rows_[y])) {
            rows_.push_back(previous->rows_[y]);
        } else if (y > 0 && matches(rows_.back())) {
            rows_.push_back(rows_.back());
        } else {
            rows_.push_back(std::make_shared<const std::vector<Pixel>>(pixels.begin(), pixels.end()));
        }
    }
}

void Snapshot::Restore(Image& picture) const {
    for (int y = 0; y < picture.Height(); ++y) std::ranges::copy(*rows_[y], &picture.At(0, y));
}

} // namespace SketchBoard
