#pragma once
// Owns an input handle for the length of a scope, so that a routine which is stopped or throws still returns it.

#include "game/services/input/MyInput.h"

class [[nodiscard]] ScopedInputLock {
public:
    explicit ScopedInputLock(std::string reason) : reason_(std::move(reason)) { MyInput::Lock(reason_); }
    ScopedInputLock(const ScopedInputLock&) = delete;
    ScopedInputLock& operator=(const ScopedInputLock&) = delete;
    ~ScopedInputLock() { MyInput::ReleaseLock(reason_); }

private:
    std::string reason_;
};
