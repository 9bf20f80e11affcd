/*
 * Starts a carry with a sound and leaves the motion to carried_.
 */
#include "game/cards/input/CardDragReceiverOverWorld.h"

#include "engine/scene/SceneObject.h"
#include "game/services/sound/SoundAt.h"

void CardDragReceiverOverWorld::OnBeginDrag() {
    PlaySoundAt("tap", Object()->Position());
    carried_.PickUp(Object());
}
