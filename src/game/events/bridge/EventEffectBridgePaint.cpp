// The bridge's paint commission: pick a card, paint it, be paid.

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/cards/Card.h"
#include "game/cards/deck/CardInventory.h"
#include "game/events/GameEventPanel.h"
#include "game/events/bridge/EventEffectBridge.h"
#include "game/run/RogueManager.h"
#include "game/services/input/ScopedInputLock.h"
#include "game/services/seeds/RunRandomStreamKeys.h"
#include "game/services/seeds/RunSeedManager.h"
#include "game/sketch/DrawBroadPanel.h"

namespace EventEffectBridge {

namespace {

using SketchBoard::DrawBroadPanel;

constexpr int kDefaultMinMoney = 1;
constexpr int kDefaultMaxMoney = 100;

struct Verdict {
    int leastReward;
    const char* text;
};
// Ordered from the highest threshold down, as the first row that the reward reaches is taken: 75
// misses 90 and stops at 60. The last row accepts any int, so the search always finds a text; keep
// it last.
constexpr Verdict kVerdicts[] = {
    {90,
     "围观的人当场看呆了，甚至有人开始怀疑你是不是偷偷请了代笔。这已经不是普通涂鸦了，而是能挂上墙的作品。你获得了 "
     "<color=#FFD700>{0}</color> 金币。"},
    {60,
     "委托人原本只想要一张能看的画，结果你硬是画出了点艺术感。他一边点头一边掏钱，你获得了 <color=#FFD700>{0}</color> "
     "金币。"},
    {30,
     "这幅画乍一看有点抽象，细看更抽象，但整体居然还挺顺眼。委托人沉默片刻后决定照常结账。你获得了 "
     "<color=#FFD700>{0}</color> 金币。"},
    {std::numeric_limits<int>::min(),
     "委托人盯着这幅画看了很久，最后只说了一句“至少颜色挺丰富”。虽然场面有点尴尬，但你还是拿到了 "
     "<color=#FFD700>{0}</color> 金币。"},
};

void ShowResult(const std::string& title, const std::string& text) {
    if (const auto panel = GameEventPanel::Instance())
        panel->DisplaySimple(title, text, "Image/Imitator", "继续", nullptr);
}

void PayReward(int minMoney, int maxMoney) {
    // The bounds may come in either order: 100 and 1 work like 1 and 100.
    const int least = std::min(minMoney, maxMoney);
    // Range leaves out its upper end, so one is added below. The cap keeps that addition from
    // overflowing.
    const int most = std::min(std::max(minMoney, maxMoney), std::numeric_limits<int>::max() - 1);
    // The reward is rolled and does not depend on the picture. With the defaults the call is
    // Range(1, 101), which can give 100.
    const int reward = RunSeedManager::CreateRandom(RunRandomStreamKeys::EventEffect)->Range(least, most + 1);
    GainMoney(reward);
    const auto* verdict =
        std::ranges::find_if(kVerdicts, [&](const Verdict& each) { return reward >= each.leastReward; });
    ShowResult("绘画完成", ReplaceAll(verdict->text, "{0}", std::to_string(reward)));
}

// The arguments are taken by value because the routine outlives the call that started it.
Routine RunCommission(int minMoney, int maxMoney, std::string hint) {
    if (const auto panel = GameEventPanel::Instance()) panel->ClosePanel();
    // Taken before the wait, so that no click reaches the map between the two windows.
    const ScopedInputLock lock("PAINT");
    co_await NextFrame();

    // Looked up only after the wait, since the run or the windows may have gone in that frame.
    const auto player = CurrentPlayer();
    const auto dialog = UICardDisplayManager::Instance();
    const auto board = DrawBroadPanel::Instance();
    if (!player || !dialog || !board) co_return;
    const auto candidates =
        Filtered(player->Inventory()->GetCard(), [](const auto& card) { return !card->cardData->IsEnemy; });
    if (candidates.empty()) co_return;

    // No callback is passed; the routine waits for the selection to end and reads the picks from
    // it. Anything but exactly one pick ends the commission without a message or a reward.
    const auto selection =
        dialog->OpenForSelection(candidates, nullptr, UICardDisplayManager::SortType::ByType, 1, 1, hint);
    co_await selection->Ended();
    if (selection->picks.size() != 1) co_return;
    const auto data = selection->picks.front()->cardData;

    // Shared with the board's callback, which thus has a valid place to write to even if this
    // routine is gone by then. It stays empty when the board closes without a confirmed picture,
    // and that is how an interrupted painting is recognised below.
    const auto painting = MakeShared<std::optional<Image>>();
    board->SetOriginCardImage(data->GetDisplayArtSprite());
    board->OpenForDrawing([painting](const std::optional<Image>& confirmed) { *painting = confirmed; }, nullptr);
    while (board && board->IsOpen()) co_await NextFrame();
    const std::optional<Image>& painted = *painting;
    if (!painted) {
        ShowResult("绘画中断", "本次绘画未能保存，但输入状态已经恢复，你可以继续后续流程。");
        co_return;
    }

    // The art is set before the listeners are told, so that whatever they redraw already finds it.
    data->SetCustomArt(&*painted);
    player->Inventory()->OnInventoryChange.Invoke(player->Inventory()->CardList());
    PayReward(minMoney, maxMoney);
}

} // namespace

void RequestPaintCardAndGainRandomMoney(std::optional<int> minMoney, std::optional<int> maxMoney,
                                        const Hint& customHint) {
    const auto run = RogueManager::Instance();
    if (!run) return;
    run->StartRoutine(RunCommission(minMoney.value_or(kDefaultMinMoney), maxMoney.value_or(kDefaultMaxMoney),
                                    HintOr(customHint, "选择 1 张卡牌进行重绘")));
}

} // namespace EventEffectBridge
