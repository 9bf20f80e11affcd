#pragma once
// A scene component that can run a command's routine on itself, so that the routine stops with it.

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

namespace Quillon::Cmd {

class ICoroutineDriver {
public:
    virtual ~ICoroutineDriver() = default;

    virtual RoutineHandle StartDriverCoroutine(Routine Todo) = 0;
    // Raised when the driver's object is destroyed.
    virtual Signal<>& OnDriverDestry() = 0;
};

} // namespace Quillon::Cmd

using Quillon::Cmd::ICoroutineDriver;
