#pragma once
// A picture kept for the history. Equal rows are shared within it and with the snapshot before, so that a stroke costs
// only the rows that it crossed.

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace SketchBoard {

class Snapshot {
public:
    // `previous`, if given, is of a picture of the same size.
    Snapshot(const Image& picture, const Snapshot* previous);

    // Into an image of the same size.
    void Restore(Image& picture) const;

private:
    using Row = Shared<const std::vector<Pixel>>;

    std::vector<Row> rows_;
};

} // namespace SketchBoard
