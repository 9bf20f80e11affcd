/*
 * Runs a visit in which one card of the deck gains one of up to three skills. Entering the room
 * draws the skills into soList_ and lays out the cards that carry no mark yet. Confirm offers
 * those skills for the card in the slot; Choose either turns down a skill the card already has or
 * ends the choosing, and Teach then plays the ritual, changes the card and leaves.
 */
#include "game/rooms/lake/SceneFire.h"

#include <fmt/format.h>

#include "engine/assets/Definitions.h"
#include "engine/core/Lists.h"
#include "game/cards/Card.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/cards/view/CardForDisplay.h"
#include "game/cards/view/CardView.h"
#include "game/rooms/lake/LakeRitual.h"
#include "game/rooms/widgets/RoomEffects.h"
#include "game/rooms/widgets/UpgradeOptionUI.h"
#include "game/run/RogueManager.h"
#include "game/services/definitions/UpgradeSkillSO.h"
#include "game/services/seeds/RunRandomStreamKeys.h"
#include "game/services/seeds/RunSeedManager.h"

namespace {
constexpr int kSkillCount = 3;
// Counted from the start of the ritual, so Teach subtracts the part it has already waited.
constexpr float kLeaveSeconds = 12;
} // namespace

REGISTER_ROOM(SceneType::Lake, &SceneFire::Build);

void SceneFire::Build(const Ref<SceneObject>& root) {
    const auto room = root->Add<SceneFire>();
    room->Furnish({.mat = "Lake",
                   .title = "湖泊",
                   .light = LakeRitual::kWater,
                   .props = {{"Reeds", {0.53f, 0.1f}, 0.18f},
                             {"Reeds", {-0.46f, 0.13f}, 0.15f},
                             {"Stones", {0.48f, -0.1f}, 0.085f},
                             {"Lotus", {0.215f, -0.03f}, 0.06f}}});
    room->table_ = PickingTable::Build(room->ground, room->hint_, "浸入湖中");
    room->table_.confirmButton->OnClick.Add({room, &SceneFire::Confirm});
    room->timeLine_ = LakeRitual::Build(room->ground, {0.35f, 0, 0.16f});
    room->AddLeaveButton();
    room->optionUI_ = UpgradeOptionUI::Build(room->canvas_, {0, -5}, true);
}

Routine SceneFire::OnBeginEnter() {
    RogueManager::Instance()->SaveCurrent(SceneType::Lake);
    return {};
}

void SceneFire::OnEnter() {
    DrawSkills();
    TableRoom::OnEnter();
    const auto cards =
        Filtered(DeckCreatures(), [](const Shared<Card>& card) { return !card->cardData->IsLakeSkilled; });
    table_.displayer->Display(cards, cards.empty() ? "牌库里没有可以获得印记的植物牌" : "选择一个卡牌，赋予新的印记");
}

void SceneFire::DrawSkills() {
    const auto random = RunSeedManager::CreateRandom(RunRandomStreamKeys::Fire);
    const auto list = Definitions::Load<UpgradeSkillSO>(UpgradeSkillSO::kAssetName);
    if (!list) return;
    // A copy, so that erasing and shuffling leave the loaded definition as it is. Null entries
    // must go before the loop, which dereferences what it takes.
    auto skills = list->skills;
    std::erase(skills, nullptr);
    random->Shuffle(skills);
    // Taking the front of a shuffled list uses no entry twice. With two skills in the list, two
    // are offered.
    for (int i = 0; i < std::min(kSkillCount, Count(skills)); ++i) {
        soList_.push_back(MakeShared<CardSkillSO>(*skills[i]));
        soList_.back()->IsMergeable = true;
    }
}

void SceneFire::Confirm() {
    if (IsClosed() || !table_.RequireCard()) return;
    // Confirm can run again after a refused choice, so the earlier options are cleared first.
    optionUI_->Clear();
    optionUI_->ShowPanel();
    for (const auto& skill : soList_) optionUI_->DisplayUpgrade(*skill, {this, [this, skill] { Choose(skill); }});
}

void SceneFire::Choose(const Shared<CardSkillSO>& skill) {
    if (IsClosed()) return;
    optionUI_->ClosePanel();
    const auto card = table_.slot->GetCurrentCard();
    // The refusal comes before Close, so the room stays open and the player can confirm again with
    // another card or skill.
    if (card->card->SkillManager->IsContainsSkill(*skill)) return RoomEffects::ShowTip("这张牌已经有这种能力了");
    Close();
    table_.EndChoice();
    StartRoutine(Teach(card, skill));
}

// Both parameters are taken by value because the routine outlives the call in Choose that starts
// it.
Routine SceneFire::Teach(Ref<CardForDisplay> card, Shared<CardSkillSO> skill) {
    SetHint("湖水正在留下它的印记……");
    timeLine_->Play(card->Object(), skill->Icon);
    table_.root->SetActive(false);
    co_await Seconds(LakeRitual::kSurfaceTime);

    card->card->SkillManager->AddCardSkill(*skill);
    // The filter in OnEnter reads this flag, which keeps the card out of later choices here.
    card->card->cardData->IsLakeSkilled = true;
    card->cardView->RefreshView();
    SetHint(fmt::format("{}获得了印记：{}", card->card->cardData->CardName, skill->SkillName));
    co_await Seconds(kLeaveSeconds - LakeRitual::kSurfaceTime);
    Exit();
}
