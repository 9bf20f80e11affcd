#pragma once
// A skill with layers, which others stack, lower and fire. A debuff says so in its constructor or in OnAdd.

#include "engine/core/Signal.h"
#include "game/cards/AttackData.h"
#include "game/cards/skill/CardSkillBase.h"

namespace Game::Cards::Buff {

class IBuffable {
public:
    // Whether its icon shows the number of layers.
    virtual bool IsOverlapable() const = 0;
    virtual int Layer() const = 0;
    virtual void SetLayer(int value) = 0;
    virtual bool IsDebuff() const = 0;
    virtual void SetDebuff(bool debuff) = 0;
    virtual void SetBuffManager(Ref<CardSkillManager> owner) = 0;
    // The effect on demand, `incentive` times as strong. `onKill` goes with any damage that it deals.
    virtual void Trigger(int incentive, Ref<CardDriver> self, CardCallback onKill) = 0;
    // Asked of a scratch buff that knows the card and the manager, and then of the attached one.
    virtual bool IsAbleToAdd() const = 0;

protected:
    ~IBuffable() = default;
};

class CardBuff : public CardSkillBase, public IBuffable {
public:
    bool IsOverlapable() const override { return true; }
    int Layer() const override { return layer_; }
    // Capped at MaxLayer, with no lower bound. Even 0 leaves the buff attached.
    void SetLayer(int value) override;
    // Lowers the layers, not below 0; at 0 the buff goes on the next frame.
    void RemoveLayer(int count = 1);
    bool IsDebuff() const override { return isDebuff_; }
    void SetDebuff(bool debuff) override { isDebuff_ = debuff; }
    void SetBuffManager(Ref<CardSkillManager> owner) override { manager = std::move(owner); }
    void Trigger(int incentive, Ref<CardDriver> self, CardCallback onKill) override {}
    bool IsAbleToAdd() const override { return true; }

    std::optional<std::string> ResolveDescriptionToken(const std::string& token) const override;

    int MaxLayer = 99;
    // The buff, its old layers and its new ones; raised by every SetLayer.
    Signal<CardBuff&, int, int> OnLayerChangeEvent;
    Ref<CardSkillManager> manager;

private:
    int layer_ = 0;
    bool isDebuff_ = false;
};

} // namespace Game::Cards::Buff
