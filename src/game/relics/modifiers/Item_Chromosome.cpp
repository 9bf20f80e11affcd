#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// A merge keeps the good buffs of both cards. The merge asks whether it is owned.
class Item_Chromosome final : public Relic {};
REGISTER_RELIC(Item_Chromosome);

} // namespace Game::ITEM::Logic
