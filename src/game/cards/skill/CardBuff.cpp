/*
 * Caps and announces a buff's layers, and leaves lowering them to the manager, which also removes
 * a spent buff.
 */
#include "game/cards/skill/CardBuff.h"

#include "game/cards/skill/CardSkillManager.h"

namespace Game::Cards::Buff {

void CardBuff::SetLayer(int value) {
    const auto pinned = Pin(); // a listener may detach this buff
    // Stored before listeners run: a value of 120 with a MaxLayer of 99 keeps and reports 99.
    const int oldLayer = std::exchange(layer_, std::min(value, MaxLayer));
    OnLayerChangeEvent.Invoke(*this, oldLayer, layer_);
}

void CardBuff::RemoveLayer(int count) {
    if (IsAlive()) manager->RemoveLayer(typeid(*this), count);
}

std::optional<std::string> CardBuff::ResolveDescriptionToken(const std::string& token) const {
    return token == "layer" ? std::to_string(layer_) : CardSkillBase::ResolveDescriptionToken(token);
}

} // namespace Game::Cards::Buff
