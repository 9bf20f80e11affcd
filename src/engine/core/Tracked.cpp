#include "engine/core/Tracked.h"

Lifeline::~Lifeline() {
    if (cell_ && --cell_->users == 0) delete cell_;
}

Tracked::Tracked() { lifeline_.cell_ = new Lifeline::Cell{this, 1}; }

Tracked::~Tracked() { CutLifeline(); }
