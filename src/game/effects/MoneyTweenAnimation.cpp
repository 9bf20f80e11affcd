/*
 * Turns a gain of money into a stream of coins that fly from a source point to the counter. The
 * event handler works out how many coins to show and how long the stream lasts, then launches them
 * one by one with a pause between. Each launch takes a coin from the idle list, or makes one if
 * the list is empty, and the coin's callback puts it back. Bursts that overlap share that list and
 * the limit on how often the sound plays.
 */
#include "game/effects/MoneyTweenAnimation.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Curve.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/effects/CoinFlyItem.h"
#include "game/effects/widgets/Kit.h"
#include "game/services/sound/Audio3DManager.h"

namespace {

constexpr Vec2 kCoinSize{36, 36};
constexpr float kSpawnJitter = 18;
constexpr float kTargetJitter = 10;
constexpr float kStartScale = 0.75f;
constexpr float kEndScale = 0.3f;

constexpr float kAudioVolume = 0.9f;
constexpr float kAudioMinInterval = 0.05f;

constexpr int kMinVisualCoins = 6;
constexpr int kMaxVisualCoins = 40;
constexpr int kPrewarmCount = 12;
constexpr float kEmitInterval = 0.035f;
constexpr float kMinEmissionDuration = 0.2f;
constexpr float kMaxEmissionDuration = 1.8f;

constexpr float kMinFlyDuration = 0.45f;
constexpr float kMaxFlyDuration = 0.9f;
constexpr float kMinArcHeight = 80;
constexpr float kMaxArcHeight = 200;
constexpr float kMaxSideOffset = 120;

Vec2 RandomInside(float range) {
    const float x = LookRandom().Range(-range, range);
    return {x, LookRandom().Range(-range, range)};
}

} // namespace

Ref<MoneyTweenAnimation> MoneyTweenAnimation::Build(const Ref<SceneObject>& counter) {
    const auto canvas = Canvas::Create("MoneyTweenAnimation", CanvasOrder::kEffects);
    const auto animation = canvas->Object()->Add<MoneyTweenAnimation>();
    // Awake uses neither end of the flight, so both can be set after the component is added.
    animation->flyStartPos = Kit::Group(canvas, "CoinSource", At({0, -40}, Vec2(0)))->Object();
    animation->flyTargetPos = counter;
    return animation;
}

int MoneyTweenAnimation::CalculateVisualCoinCount(int money) {
    // Small sums show one coin for each unit, and zero or a negative sum shows none.
    if (money <= kMinVisualCoins) return std::max(money, 0);
    // Grows with the square root: 100 gives 3 * 10 = 30 coins, and from 170 up the count stays at
    // 40.
    return std::clamp(CeilToInt(3 * std::sqrt(money)), kMinVisualCoins, kMaxVisualCoins);
}

float MoneyTweenAnimation::CalculateEmissionDuration(int money, int coins) {
    if (coins < 2) return 0;
    // The logarithm makes 999 count as 1 and 99 as about 0.67. Adding 1 after the cast to float
    // keeps the largest int from overflowing.
    const float wealth = std::log10(static_cast<float>(money) + 1) / 3;
    // The second term keeps coins at least 0.035 s apart. For 99 and its 30 coins the first gives
    // about 1.27 s and the second 29 * 0.035 = 1.015 s, so 1.27 s wins.
    return std::max(Lerp(kMinEmissionDuration, kMaxEmissionDuration, wealth),
                    kEmitInterval * static_cast<float>(coins - 1));
}

void MoneyTweenAnimation::Awake() {
    for (int i = 0; i < kPrewarmCount; ++i) idleCoins_.push_back(CreateCoin());
}

void MoneyTweenAnimation::OnEnable() {
    EventMgrCoroutine::AddListener<EventDefine_Game::OnPlayerGainMoney>({this, &MoneyTweenAnimation::OnGainMoney});
}

void MoneyTweenAnimation::OnDisable() {
    EventMgrCoroutine::RemoveListener<EventDefine_Game::OnPlayerGainMoney>({this, &MoneyTweenAnimation::OnGainMoney});
}

Routine MoneyTweenAnimation::OnGainMoney(Shared<EventDefine_Game::OnPlayerGainMoney> message) {
    if (!message) co_return;
    const int coins = CalculateVisualCoinCount(message->Money);
    // There is one gap fewer than there are coins; the floor of 1 avoids dividing by zero for a
    // single coin or none.
    const float interval =
        CalculateEmissionDuration(message->Money, coins) / static_cast<float>(std::max(coins - 1, 1));
    // Checked again before each coin, because this component or either end of the flight can be
    // destroyed during the pause.
    for (int i = 0; i < coins && IsAlive() && flyStartPos && flyTargetPos; ++i) {
        SpawnAndPlayCoin();
        if (i < coins - 1) co_await RealSeconds(interval);
    }
}

Ref<CoinFlyItem> MoneyTweenAnimation::CreateCoin() const {
    const auto coin = Kit::Icon(Object(), "Coin", At(Vec2(0), kCoinSize))->Object();
    coin->name = "MoneyFlyCoin";
    coin->SetActive(false);
    return coin->Add<CoinFlyItem>();
}

void MoneyTweenAnimation::SpawnAndPlayCoin() {
    if (idleCoins_.empty()) idleCoins_.push_back(CreateCoin());
    const auto coin = idleCoins_.back();
    // Taken off the list for the whole flight, so no other launch can pick the same coin. It must
    // come back once per flight, or two flights would share it.
    idleCoins_.pop_back();
    coin->Object()->SetAsLastSibling();
    coin->Object()->SetActive(true);

    const Vec2 start = Canvas::PositionOf(flyStartPos) + RandomInside(kSpawnJitter);
    const Vec2 end = Canvas::PositionOf(flyTargetPos) + RandomInside(kTargetJitter);
    TryPlayCoinAudio();
    coin->Play({.start = start,
                .end = end,
                .startScale = kStartScale,
                .endScale = kEndScale,
                .duration = LookRandom().Range(kMinFlyDuration, kMaxFlyDuration),
                .arcHeight = LookRandom().Range(kMinArcHeight, kMaxArcHeight),
                .sideOffset = LookRandom().Range(-kMaxSideOffset, kMaxSideOffset)},
               {this, &MoneyTweenAnimation::ReleaseCoin});
}

void MoneyTweenAnimation::ReleaseCoin(const Ref<CoinFlyItem>& coin) {
    idleCoins_.push_back(coin);
    coin->Object()->SetActive(false);
}

void MoneyTweenAnimation::TryPlayCoinAudio() {
    // Large bursts launch coins about 0.036 s apart, closer than this limit of 0.05 s, so some
    // coins fly without a sound.
    if (Time::RealNow() - lastCoinAudioTime_ < kAudioMinInterval) return;
    lastCoinAudioTime_ = Time::RealNow();
    if (const auto audio = Audio3DManager::Instance())
        audio->PlayAtPosition("coin", Vec3(0), kAudioVolume, LookRandom().Range(0.96f, 1.06f));
}
