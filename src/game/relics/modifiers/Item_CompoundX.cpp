#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// The draw pile is listed in its true order. The pile's view asks whether it is owned.
class Item_CompoundX final : public Relic {};
REGISTER_RELIC(Item_CompoundX);

} // namespace Game::ITEM::Logic
