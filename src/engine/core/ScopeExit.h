#pragma once
// Runs an action when the scope ends, however it ends: by return, by exception, or by its routine being stopped.

#include <utility>

#include "engine/core/Guarded.h"

template <class Work>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Work work) : work_(std::move(work)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() {
        if (armed_) Guarded("a scope guard", work_);
    }

    void Dismiss() { armed_ = false; }

private:
    Work work_;
    bool armed_ = true;
};
