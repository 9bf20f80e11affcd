#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// A merge keeps the armour of both cards. The merge asks whether it is owned.
class Item_QuanJiaFu final : public Relic {};
REGISTER_RELIC(Item_QuanJiaFu);

} // namespace Game::ITEM::Logic
