/*
 * Builds, stacks and removes the skills of one card and keeps its SkillEntries in step. InitSkill
 * replays the saved entries through AddSkillInternal, which records nothing; later additions pass
 * through AddAndRecord, which writes the entry and refreshes listeners. Removal runs the skill's
 * hooks while it is still listed, and only then drops its entry and cuts its callbacks. Hooks and
 * listeners may call back into the manager, so the loops that run them work on copies.
 */
#include "game/cards/skill/CardSkillManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/cards/CardDriver.h"
#include "game/cards/skill/CS_Attack.h"
#include "game/cards/skill/CardSkillUtils.h"
#include "game/cards/skill/TAG_AttackRange.h"
#include "game/run/GameGloabalState.h"
#include "game/services/GameManager.h"
#include "game/services/definitions/ConfigLoader.h"
#include "game/services/sound/SoundAt.h"

namespace Game::Cards::Buff {
namespace {

constexpr std::string_view kVenomAsset = "Venom";
constexpr float kBuffVolume = 0.5f;

const std::type_info& ClassOf(const CardSkillBase& skill) { return typeid(skill); }

} // namespace

Shared<const CardSkillSO> CardSkillManager::GetSkillSO(const std::string& soName) {
    const auto so = ConfigLoader::SkillSODic.GetOr(soName);
    if (!so) Log::Error("????????skill,skillName:{}", soName);
    return so;
}

void CardSkillManager::InitSkill() {
    const CardData& data = *card_->cardData;
    // A copy, because a skill may add others as it is attached.
    for (const SkillEntryData& entry : std::vector(data.SkillEntries)) {
        if (entry.soName.empty()) continue;
        // The entry is already saved, so nothing is recorded; its own mergeable flag overrides
        // that of the asset.
        if (const auto so = GetSkillSO(entry.soName)) AddSkillInternal(*so, entry.layer, entry.isMergeable);
    }
    // TryGetSkill also accepts classes derived from CS_Attack, so a creature with a special attack
    // gets no second one. The check must follow the loop, which may have attached it.
    if (data.IsCreature() && !TryGetSkill<CS_Attack>()) {
        if (const auto so = GetSkillSO(CS_Attack::kAssetName)) AddAndRecord(*so, 1, std::nullopt);
    }
    if (data.IsFriendlyCreature()) {
        // Attached without a record, so the tag is worked out from the kind of card instead of
        // being saved.
        if (const auto so = GetSkillSO(TAG_AttackRange::kAssetName)) AddSkillInternal(*so, 1, std::nullopt);
    }
    Refresh();
}

Shared<CardSkillBase> CardSkillManager::AddCardSkill(const std::string& skillName, bool isMergeable) {
    const auto so = GetSkillSO(skillName);
    return so ? AddAndRecord(*so, 1, isMergeable) : nullptr;
}

Shared<CardSkillBase> CardSkillManager::AddCardSkill(const CardSkillSO& so) {
    return AddAndRecord(so, 1, std::nullopt);
}

Shared<CardBuff> CardSkillManager::AddCardBuff(const std::string& buffName, int layer) {
    auto buff = AddCardBuffQuietly(buffName, layer);
    if (buff && !buff->IsDebuff() && layer > 0 && driver_ && buffHeardFrame_ != Time::Frame()) {
        buffHeardFrame_ = Time::Frame();
        PlaySoundAt("buff", driver_->Position(), kBuffVolume);
    }
    return buff;
}

Shared<CardBuff> CardSkillManager::AddCardBuffQuietly(const std::string& buffName, int layer) {
    const auto so = GetSkillSO(buffName);
    if (!so || !CardSkillUtils::IsAbleToAddBuff(*so, card_)) return nullptr;
    // The bonus counts for each gain, first or stacked: 3 layers with an extra of 1 become 4.
    if (buffName == kVenomAsset) layer += GameGloabalState::GlobalExtraVenomLayerOnGain;

    // Searched by class, not by asset name, so two assets of one class stack onto the same buff.
    auto buff = FindBuff(so->ScriptObject);
    if (!buff) return AsBuff(AddAndRecord(*so, layer, std::nullopt));
    if (!buff->IsAbleToAdd()) return nullptr;
    buff->SetLayer(buff->Layer() + layer);
    // Saved after SetLayer so that the entry holds the capped number: 97 plus 5 is saved as 99
    // under a MaxLayer of 99.
    SyncSkillEntryToData(*buff);
    return buff;
}

Shared<CardSkillBase> CardSkillManager::AddAndRecord(const CardSkillSO& so, int layer,
                                                     std::optional<bool> isMergeableOverride) {
    auto skill = AddSkillInternal(so, layer, isMergeableOverride);
    // Recorded after OnAdd has run, so the entry holds the layers as that hook left them.
    if (skill) SyncSkillEntryToData(*skill);
    Refresh();
    return skill;
}

Shared<CardSkillBase> CardSkillManager::AddSkillInternal(const CardSkillSO& so, int layer,
                                                         std::optional<bool> isMergeableOverride) {
    if (IsContainsSkill(so)) return nullptr;
    auto skill = CardSkillUtils::CreateCardSkill(so, card_);
    if (!skill) return nullptr;
    // Written to the skill's own copy, leaving the shared asset as it was.
    skill->SkillSO->IsMergeable = isMergeableOverride.value_or(so.IsMergeable);
    if (const auto buff = AsBuff(skill)) {
        // Connected before SetLayer so that the first layers are announced. The buff is not in
        // skills_ yet, so a listener that looks it up at that moment does not find it.
        buff->OnLayerChangeEvent.Add({this, &CardSkillManager::OnLayerChangeFunc});
        buff->SetLayer(layer);
    }
    // Listed before OnAdd, so that the hook can find its own skill or detach it. Hence the IsAlive
    // check before binding.
    skills_.push_back(skill);
    Guarded(so.name, [&] {
        skill->OnAdd();
        if (driver_ && skill->IsAlive()) skill->OnDriverBind(driver_);
    });
    return skill;
}

void CardSkillManager::SyncSkillEntryToData(const CardSkillBase& skill) {
    if (!skill.IsAlive()) return; // it has detached itself already
    const auto* buff = dynamic_cast<const CardBuff*>(&skill);
    const SkillEntryData entry{skill.SkillSO->name, buff ? buff->Layer() : 1, skill.SkillSO->IsMergeable};
    auto& entries = card_->cardData->SkillEntries;
    // A known asset name is overwritten in place and keeps its position; a new one goes to the
    // end.
    const auto known = std::ranges::find(entries, entry.soName, &SkillEntryData::soName);
    (known != entries.end() ? *known : entries.emplace_back()) = entry;
}

Shared<CardSkillBase> CardSkillManager::Find(std::string_view className) const {
    const auto found =
        std::ranges::find_if(skills_, [&](const auto& skill) { return skill->SkillSO->ScriptObject == className; });
    return found == skills_.end() ? nullptr : *found;
}

Shared<CardSkillBase> CardSkillManager::Find(const std::type_info& type) const {
    const auto found = std::ranges::find_if(skills_, [&](const auto& skill) { return ClassOf(*skill) == type; });
    return found == skills_.end() ? nullptr : *found;
}

Shared<CardBuff> CardSkillManager::AsBuff(const Shared<CardSkillBase>& skill) {
    return std::dynamic_pointer_cast<CardBuff>(skill);
}

int CardSkillManager::LayerOf(const Shared<CardSkillBase>& skill) {
    const auto buff = AsBuff(skill);
    // A missing skill and one that is not a buff both count as 0.
    return buff ? buff->Layer() : 0;
}

void CardSkillManager::Remove(const Shared<CardSkillBase>& skill) {
    // The leaving_ check ends the recursion when OnRemove or OnDriverDisBind removes the same
    // skill again.
    if (!skill || !Contains(skills_, skill) || Contains(leaving_, skill)) return;
    leaving_.push_back(skill);
    Guarded(skill->SkillSO->name, [&] {
        skill->OnRemove();
        if (driver_) skill->OnDriverDisBind(driver_);
    });
    std::erase(leaving_, skill);

    auto& entries = card_->cardData->SkillEntries;
    // Searches from the back and erases the last match: of entries A, B, A, removing A drops the
    // third. Stepping on by one before base() turns the reverse iterator into one for the same
    // element.
    const auto entry =
        std::ranges::find(entries.rbegin(), entries.rend(), skill->SkillSO->name, &SkillEntryData::soName);
    if (entry != entries.rend()) entries.erase(std::next(entry).base());
    std::erase(skills_, skill);
    // Snapshots and running hooks may keep its memory for a while, but it must hear nothing more.
    skill->CutLifeline();
    // Comes last, so that listeners receive a list without the skill.
    Refresh();
}

void CardSkillManager::RemoveAllBuff() {
    // Iterates over a copy because Remove edits skills_. Skills that are not buffs become null,
    // which Remove ignores.
    for (const auto& skill : SkillList(skills_)) Remove(AsBuff(skill));
}

void CardSkillManager::RemoveLayer(const std::type_info& type, int layer) {
    const auto buff = AsBuff(Find(type));
    if (!buff) return;
    // Lowering 5 layers by 8 gives 0. The local pointer keeps the buff readable even if a listener
    // detaches it during SetLayer.
    buff->SetLayer(std::max(0, buff->Layer() - layer));
    // Type descriptors last as long as the program, so the captured pointer still holds on the
    // next frame.
    if (buff->Layer() == 0)
        GameManager::Instance()->WaitToNextFrame({this, [this, spent = &type] { RemoveSkill(*spent); }});
}

CardSkillManager::SkillList CardSkillManager::GetSkillList() const {
    // Highest priority first, equals in the order added. An insertion sort: the lists are short and mostly in order
    // already, where a general stable sort would first fetch a buffer.
    SkillList list = skills_;
    // Everything before `next` is already sorted. Priorities 5, 9, 5 become 9, 5, 5: the 9 rotates
    // to the front, and the later 5 stays behind its equal.
    for (auto next = list.begin(); next != list.end(); ++next) {
        const auto place =
            std::upper_bound(list.begin(), next, (*next)->Priority(),
                             [](int priority, const auto& skill) { return priority > skill->Priority(); });
        std::rotate(place, next, next + 1);
    }
    return list;
}

std::vector<Shared<CardBuff>> CardSkillManager::GetBuffList() const {
    std::vector<Shared<CardBuff>> buffs;
    for (const auto& skill : GetSkillList()) {
        if (auto buff = AsBuff(skill)) buffs.push_back(std::move(buff));
    }
    return buffs;
}

// Relays the signals of the single buffs, so a listener needs to subscribe only once per card.
void CardSkillManager::OnLayerChangeFunc(CardBuff& buff, int oldVal, int newVal) const {
    OnBuffLayerChange.Invoke(buff, oldVal, newVal);
}

} // namespace Game::Cards::Buff
