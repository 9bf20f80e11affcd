/*
 * Each object gets its own counted cell, whose pointer destruction nulls.
 */
#include "engine/core/Tracked.h"

Tracked::Tracked() { lifeline_.cell_ = new Lifeline::Cell{this, 1}; }

Tracked::~Tracked() { CutLifeline(); }
