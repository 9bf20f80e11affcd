#pragma once
// Owns the skills, tags and buffs of one card, at most one of each class, and mirrors them in the card's saved entries.
//
// Skills are added by the name of their asset ("Venom") and found by their class: as a type, or by its bare name
// ("Buff_Poisonous") where the class is out of reach.

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/cards/skill/CardBuff.h"

namespace Game::Cards::Buff {

class CardSkillManager final : public Tracked {
public:
    using SkillList = std::vector<Shared<CardSkillBase>>;

    explicit CardSkillManager(Ref<Card> owner) : card_(std::move(owner)) {}
    // Builds the skills from the saved entries.
    void InitSkill();
    void SetCardDriver(Ref<CardDriver> driver) { driver_ = std::move(driver); }
    // Logs an unknown name and gives none.
    static Shared<const CardSkillSO> GetSkillSO(const std::string& soName);

    // None when the card already has a skill of that class, which stays as it is.
    Shared<CardSkillBase> AddCardSkill(const std::string& skillName, bool isMergeable = false);
    Shared<CardSkillBase> AddCardSkill(const CardSkillSO& so);
    // Attaches the buff or stacks onto it. None when the buff refuses. A card on the board that gains layers of a
    // helpful buff is heard, once a frame; a caller that makes a sound of its own for the moment adds it quietly.
    Shared<CardBuff> AddCardBuff(const std::string& buffName, int layer);
    Shared<CardBuff> AddCardBuffQuietly(const std::string& buffName, int layer);

    // Of exactly that class, else the first of a class derived from it; or none.
    template <class T>
    Shared<T> TryGetSkill() const {
        if (const auto exact = Find(typeid(T))) return std::static_pointer_cast<T>(exact);
        for (const auto& skill : skills_) {
            if (auto derived = std::dynamic_pointer_cast<T>(skill)) return derived;
        }
        return nullptr;
    }

    // All of the following mean exactly that class, and do nothing when the card lacks it.
    Shared<CardSkillBase> Find(std::string_view className) const;
    Shared<CardSkillBase> Find(const std::type_info& type) const;
    Shared<CardBuff> FindBuff(std::string_view className) const { return AsBuff(Find(className)); }

    template <class T>
    bool IsContainsSkill() const {
        return Find(typeid(T)) != nullptr;
    }
    bool IsContainsSkill(std::string_view className) const { return Find(className) != nullptr; }
    bool IsContainsSkill(const CardSkillSO& so) const { return IsContainsSkill(so.ScriptObject); }

    template <class T>
    int GetbuffLayer() const {
        return LayerOf(Find(typeid(T)));
    }
    int GetbuffLayer(std::string_view className) const { return LayerOf(Find(className)); }

    template <class T>
    void Trigger(Ref<CardDriver> driver, int incentive = 1, CardCallback onKill = nullptr) {
        if (const auto buff = AsBuff(Find(typeid(T)))) buff->Trigger(incentive, driver, std::move(onKill));
    }

    template <class T>
    void RemoveSkill() {
        RemoveSkill(typeid(T));
    }
    void RemoveSkill(const std::type_info& type) { Remove(Find(type)); }
    void RemoveSkill(std::string_view className) { Remove(Find(className)); }
    void RemoveAllBuff();

    // Not below 0; at 0 the buff goes on the next frame.
    template <class T>
    void RemoveLayer(int layer) {
        RemoveLayer(typeid(T), layer);
    }
    void RemoveLayer(const std::type_info& type, int layer);

    // Snapshots, highest priority first and then in the order attached.
    SkillList GetSkillList() const;
    std::vector<Shared<CardBuff>> GetBuffList() const;

    void Refresh() const { OnSkillChange.Invoke(GetSkillList()); }
    void NotifySkillDataChanged() const { OnSkillDataChange.Invoke(); }

    Signal<const SkillList&> OnSkillChange;
    // The buff, its old layers and its new ones; also for the first layers.
    Signal<CardBuff&, int, int> OnBuffLayerChange;
    Signal<> OnSkillDataChange;

private:
    static Shared<CardBuff> AsBuff(const Shared<CardSkillBase>& skill);
    static int LayerOf(const Shared<CardSkillBase>& skill);

    Shared<CardSkillBase> AddSkillInternal(const CardSkillSO& so, int layer, std::optional<bool> isMergeableOverride);
    Shared<CardSkillBase> AddAndRecord(const CardSkillSO& so, int layer, std::optional<bool> isMergeableOverride);
    void SyncSkillEntryToData(const CardSkillBase& skill);
    void Remove(const Shared<CardSkillBase>& skill);
    void OnLayerChangeFunc(CardBuff& buff, int oldVal, int newVal) const;

    Ref<Card> card_;
    Ref<CardDriver> driver_;
    std::int64_t buffHeardFrame_ = -1;
    // In the order attached.
    SkillList skills_;
    // Those whose OnRemove is running.
    SkillList leaving_;
};

} // namespace Game::Cards::Buff
