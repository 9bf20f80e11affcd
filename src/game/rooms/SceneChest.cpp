/*
 * Runs the chest room: a click on the chest pays out money and offers relics, and choosing one
 * adds it and leaves. `Build` furnishes the room and wires the button to `OpenUI`, which draws the
 * rewards once and gives each option a callback to `Choose`. `Choose` closes the room first and
 * then starts `OpenGift`, which waits for the relic to be added before it exits. `Init` sets how
 * many relics are offered and of which kind, so it has to come before the room is entered and
 * opened.
 */
#include "game/rooms/SceneChest.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/effects/camera/MainCameraMgr.h"
#include "game/effects/widgets/Theme.h"
#include "game/rooms/widgets/Button3D.h"
#include "game/rooms/widgets/RoomEffects.h"
#include "game/rooms/widgets/UpgradeOptionUI.h"
#include "game/run/Props.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneSwitcher.h"
#include "game/services/definitions/ConfigLoader.h"
#include "game/services/seeds/RunRandomStreamKeys.h"
#include "game/services/seeds/RunSeedManager.h"

namespace {

constexpr int kLeastMoney = 40;
// `Range` leaves out its upper end, as the indexing in `GetNextChestItem` also relies on, so the
// chest pays 40 to 49.
constexpr int kMoneyLimit = 50;
constexpr float kLingerSeconds = 0.5f;
constexpr float kChestHeight = 0.3f;
constexpr Vec3 kClosedPosition{0, 0, -0.1f};
// An open chest draws back to make room for the options.
constexpr Vec3 kOpenPosition{0, 0, 0.035f};
constexpr float kOpenScale = 0.68f;
constexpr float kOpenSeconds = 0.35f;

// A relic that the player holds is drawn only when there is no other.
Shared<ItemSO> GetNextChestItem(IGameRandom& random, bool isBossItem, const std::vector<ItemType>& excludedItemTypes) {
    std::vector<Shared<ItemSO>> candidates;
    for (const auto& [type, so] : ConfigLoader::ItemConfigsDic) {
        if (so && so->item && so->ShowInGift && so->IsBossItem == isBossItem && !Contains(excludedItemTypes, type))
            candidates.push_back(so);
    }
    const auto& held = *RogueManager::Instance()->player->ItemManager;
    const auto lacking = Filtered(candidates, [&](const auto& so) { return !held.IsContainsItem(so->item->type); });
    // With three candidates of which two are held, the third is certain to come first. Once it is
    // excluded, the held ones are drawn after all. The result is null only when no candidate is
    // left.
    const auto& pool = lacking.empty() ? candidates : lacking;
    return pool.empty() ? nullptr : pool[random.Range(0, Count(pool))];
}

} // namespace

REGISTER_ROOM(SceneType::Chest, &SceneChest::Build);

void SceneChest::Build(const Ref<SceneObject>& root) {
    const auto room = root->Add<SceneChest>();
    room->Furnish({.mat = "Chest",
                   .title = "宝箱",
                   .light = Color::Hex(0xffc860),
                   .props = {{"Candles", {-0.36f, 0.1f}, 0.2f},
                             {"Coins", {0.33f, 0.1f}, 0.13f},
                             {"Bottle", {0.46f, 0.02f}, 0.07f},
                             {"Key", {-0.45f, -0.08f}, 0.14f, true, -65},
                             {"Mushrooms", {0.45f, -0.17f}, 0.1f}},
                   .view = {.distance = 1.08f, .pitch = 56}});
    RoomEffects::Motes(room->ground, "Spark", {0, 0.02f, 0}, {0.5f, 0.25f}, Palette::kSun, 6);

    room->chest_ = room->ground->CreateChild("ChestStand", kClosedPosition);
    const auto face =
        Props::Cutout(room->chest_, "Chest_Closed", Vec3(0), kChestHeight)->GetInChildren<SpriteRenderer>();
    face->Object()->name = "Chest";
    // The click area takes the size of the closed chest as drawn. It sits on the picture under
    // `chest_`, so it moves and shrinks with the stand.
    face->Object()->Add<Collider>(Vec3(face->DrawnSize(), 0));
    const auto button = face->Object()->Add<Button3D>();
    button->rendererGroup.allRenderers = {face};
    button->ClickSound = "chest_open";
    button->OnClick.Add({room, &SceneChest::OpenUI});

    room->optionUI_ = UpgradeOptionUI::Build(room->canvas_, {0, -92}, false);
    room->AddLeaveButton();
    room->SetHint("点击宝箱，把它打开");
}

void SceneChest::Init(int itemCount, bool isBossItem) {
    // A count of 0 or less still offers one relic.
    itemCount_ = std::max(1, itemCount);
    isBossItem_ = isBossItem;
}

Routine SceneChest::OnBeginEnter() {
    // The save keeps the count and the kind, not the relics drawn.
    RogueManager::Instance()->SaveCurrent(SceneType::Chest,
                                          {.chestItemCount = itemCount_, .chestIsBossItem = isBossItem_});
    return {};
}

void SceneChest::OpenUI() {
    if (IsClosed()) return;
    optionUI_->ShowPanel();
    // Set before anything is drawn, so that a later call only shows the panel again and pays no
    // second time.
    if (std::exchange(isGenerateItem_, true)) return;

    const auto random = RunSeedManager::CreateRandom(RunRandomStreamKeys::ChestReward);
    // Money and relics come from one random stream, with money first. Another order or an extra
    // draw would change what the same seed gives.
    const int money = random->Range(kLeastMoney, kMoneyLimit);
    RogueManager::Instance()->AddMoney(money);
    std::vector<ItemType> offered;
    while (Count(offered) < itemCount_) {
        const auto so = GetNextChestItem(*random, isBossItem_, offered);
        // The chest may run out early: with a count of 3 and two matching relics, it offers two.
        // `offered` keeps a relic from appearing twice.
        if (!so) break;
        offered.push_back(so->item->type);
        optionUI_->DisplayItem(*so, {this, [this, type = so->item->type] { Choose(type); }});
    }
    ShowOpened();
    const char* next = offered.empty()       ? "箱子里没有别的东西了"
                       : offered.size() == 1 ? "点击遗物把它带走"
                                             : "选择一件遗物带走";
    SetHint(fmt::format("获得了{}金币。{}", money, next));
}

void SceneChest::ShowOpened() const {
    const auto button = chest_->GetInChildren<Button3D>();
    button->Object()->Get<SpriteRenderer>()->sprite = Sprite::Load("Image/Props/Chest_Open");
    // White keeps the disabled button from tinting the open chest.
    button->DisabledColor = Colors::kWhite;
    button->SetInteractable(false);
    RoomEffects::Sparkle(ground, button->Object()->Position(), Palette::kSun);
    TweenLocalMove(chest_, kOpenPosition, kOpenSeconds);
    TweenScale(chest_, kOpenScale, kOpenSeconds).SetEase(Ease::OutBack);
}

void SceneChest::Choose(ItemType type) {
    if (IsClosed()) return;
    // Closing before the routine starts makes the check above stop a second click, so only one
    // relic can be taken.
    Close();
    optionUI_->ClosePanel();
    SetHint("");
    StartRoutine(OpenGift(type));
}

Routine SceneChest::OpenGift(ItemType type) {
    ShakeCamera(1);
    co_await RunPlayer().AddItemCoroutine(type);
    // A short pause lets the new relic be seen before the room is left.
    co_await Seconds(kLingerSeconds);
    Exit();
}

// A scene that is already chained goes first; the map is only the fallback.
void SceneChest::SwitchOut() { SceneSwitcher::Instance()->SwitchToNextChainedSceneOr(SceneType::OverWorld); }
