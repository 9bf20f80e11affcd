#pragma once
// The scene component on which command sequences run. The class owns the pool of sequences and the global sequence,
// which it restarts whenever that is idle and has commands.

#include "engine/scene/Component.h"
#include "framework/cmd/CmdSequence.h"

namespace Quillon::Cmd {

class CmdSequenceManager final : public Component {
public:
    static Ref<CmdSequenceManager> Instance();

    // An empty sequence that goes back to the pool when its execution has ended.
    static Shared<CmdSequence> GetSequence();
    // Leaves alone any sequence that GetSequence did not hand out.
    static void ReleaseSequence(const Shared<CmdSequence>& seq);
    static Shared<CmdSequence> GlobalSequence();
    static void EnsureGlobalLoopRunning();

    // Clears every sequence and every awaited key. Commands that have started finish on their own.
    static void ClearState();
    static void Initialize();

    // Wakes before anything that could queue a command, since waking clears the queues.
    int ExecutionOrder() const override { return kExecutionOrder; }
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static constexpr int kExecutionOrder = -900;
};

} // namespace Quillon::Cmd

using Quillon::Cmd::CmdSequenceManager;
