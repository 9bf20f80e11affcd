/*
 * Hands out sequences from a pool and keeps the global one running, in state shared by all
 * instances of the component. A sequence enters sequenceList when handed out and moves to the pool
 * when Execute releases it. A frame loop starts the global sequence whenever it is not executing.
 * Waking a manager, or destroying the current one, resets all of this.
 */
#include "framework/cmd/CmdSequenceManager.h"

#include "engine/core/Lists.h"
#include "engine/scene/Scene.h"
#include "framework/cmd/CmdEventCenter.h"

namespace Quillon::Cmd {

namespace {

Ref<CmdSequenceManager> instance;
std::vector<Shared<CmdSequence>> sequenceList;
std::vector<Shared<CmdSequence>> sequencePool;
Shared<CmdSequence> globalSequence;
RoutineHandle globalSequenceLoopCoroutine;

// Waits first: the loop starts inside a read of the global sequence, which must not run commands.
Routine GlobalSequenceLoop() {
    for (;;) {
        co_await NextFrame();
        if (globalSequence && !globalSequence->IsExecuting()) globalSequence->StartExecute();
    }
}

} // namespace

Ref<CmdSequenceManager> CmdSequenceManager::Instance() {
    if (!instance) instance = Scene::FindComponent<CmdSequenceManager>();
    return instance;
}

Shared<CmdSequence> CmdSequenceManager::GetSequence() {
    if (sequencePool.empty()) return sequenceList.emplace_back(MakeShared<CmdSequence>());
    sequenceList.push_back(std::move(sequencePool.back()));
    sequencePool.pop_back();
    return sequenceList.back();
}

void CmdSequenceManager::ReleaseSequence(const Shared<CmdSequence>& seq) {
    // Also keeps a second release from pooling the same sequence twice.
    if (!RemoveFirst(sequenceList, seq)) return;
    seq->Clear();
    sequencePool.push_back(seq);
}

Shared<CmdSequence> CmdSequenceManager::GlobalSequence() {
    if (!globalSequence) globalSequence = MakeShared<CmdSequence>();
    EnsureGlobalLoopRunning();
    return globalSequence;
}

void CmdSequenceManager::EnsureGlobalLoopRunning() {
    // Calling Instance() also fills `instance`, which the next line uses.
    if (globalSequenceLoopCoroutine || !Instance()) return;
    globalSequenceLoopCoroutine = instance->StartRoutine(GlobalSequenceLoop());
}

void CmdSequenceManager::ClearState() {
    globalSequenceLoopCoroutine.Stop();
    // Cleared, not just dropped: a running execution keeps its sequence alive and stops only
    // because Clear raises the version. The copy keeps the loop valid should a clear change the
    // list.
    for (const auto& sequence : std::vector(sequenceList)) sequence->Clear();
    for (const auto& sequence : sequencePool) sequence->Clear();
    if (globalSequence) globalSequence->Clear();
    Initialize();
    CmdEventCenter::Clear();
}

void CmdSequenceManager::Initialize() {
    sequenceList.clear();
    sequencePool.clear();
    globalSequence = nullptr;
    globalSequenceLoopCoroutine = {};
}

void CmdSequenceManager::Awake() {
    instance = this;
    ClearState();
}

void CmdSequenceManager::OnEnable() {
    instance = this;
    EnsureGlobalLoopRunning();
}

// Commands that never started would otherwise pin the old scene's objects.
void CmdSequenceManager::OnDestroy() {
    // A newer manager may already have woken, and its queues must survive the old one's end.
    if (instance == this) ClearState();
}

} // namespace Quillon::Cmd
