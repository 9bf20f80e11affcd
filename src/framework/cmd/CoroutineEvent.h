#pragma once
// A hook without priorities, owned by one object: its listeners play in the order they were first added.

#include "framework/cmd/PrioritizedCoroutineEvent.h"

namespace Quillon::Cmd {

template <class... Args>
class CoroutineEvent : PrioritizedCoroutineEvent<Args...> {
    using Hook = PrioritizedCoroutineEvent<Args...>;

public:
    using typename Hook::Listener;

    // Adding a listener again changes nothing.
    void AddListener(Listener listener) { Hook::AddListener(std::move(listener)); }
    using Hook::Invoke;
    using Hook::RemoveListener;
};

} // namespace Quillon::Cmd

using Quillon::Cmd::CoroutineEvent;
