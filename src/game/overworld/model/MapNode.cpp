/*
 * Keeps a node's edges and state flags and turns a click into a room, a battle or an event.
 * Changes of state go out through OnValueChange, so views need not poll them. OnClick only
 * dispatches on the node's type and leaves the flags alone; the caller has to mark the visit
 * itself.
 */
#include "game/overworld/model/MapNode.h"

#include "engine/core/Lists.h"
#include "game/run/RogueManager.h"
#include "game/run/RoomInterfaces.h"
#include "game/run/SceneSwitcher.h"

namespace Game::Scene::OverWorld {
namespace {

void OpenRoom(SceneType type) { SceneSwitcher::Instance()->Switch(type); }

void OpenBattle(BattleType type) {
    const auto battle = RogueManager::Instance()->GetNextBattleConfig(type);
    SceneSwitcher::Instance()->Switch(SceneType::Battle,
                                      [battle](Ref<SceneBase> room) { room.As<IBattleRoom>()->Init(battle); });
}

void OpenStore() {
    if (const auto run = RogueManager::Instance()) run->MarkStoreEntered();
    OpenRoom(SceneType::Store);
}

void OpenEvent() {
    const auto run = RogueManager::Instance();
    if (!run) return;
    // A redirected event counts as a store entered and not as an event passed, since the return
    // skips both calls below.
    if (run->ShouldRedirectEventNodeToStore()) return OpenStore();
    run->MarkEventNodePassed();
    run->DisplayNextEvents();
}

} // namespace

void MapNode::ConnectNextNode(const Ref<MapNode>& next) {
    // One check guards both directions, as the parent entry and the child entry are added
    // together.
    if (Contains(nextNodes, next)) return;
    next->ParentNodes.emplace_back(this);
    nextNodes.push_back(next);
}

void MapNode::Visit() {
    // Set before the successors signal, because their listeners also redraw the lines that leave
    // this node.
    IsVisited = true;
    for (const auto& next : nextNodes) next->SetIsSelectable(true);
    OnValueChange.Invoke();
}

void MapNode::SetIsSelectable(bool selectable) {
    IsSelectable = selectable;
    OnValueChange.Invoke();
}

void MapNode::OnClick() const {
    switch (nodeType) {
        case MapNodeType::Fight: return OpenBattle(BattleType::Normal);
        case MapNodeType::HardFight: return OpenBattle(BattleType::Elite);
        case MapNodeType::Boss: return OpenBattle(BattleType::Boss);
        case MapNodeType::Store: return OpenStore();
        case MapNodeType::Event: return OpenEvent();
        case MapNodeType::Fire: return OpenRoom(SceneType::Fire);
        case MapNodeType::Chest: return OpenRoom(SceneType::Chest);
        case MapNodeType::Lake: return OpenRoom(SceneType::Lake);
        case MapNodeType::Start:
        case MapNodeType::UnInit: return;
    }
}

} // namespace Game::Scene::OverWorld
