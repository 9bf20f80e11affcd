/*
 * Defines the settings as data: each entry joins a key, its limits and its texts to a callback
 * that carries the value into the game. Volume and Flag make the entries that differ only in their
 * target. The list is built anew on each call, so callers own their copy, and IsSettable checks
 * against the same limits that the window uses.
 */
#include "game/screens/settings/IntSettingBinding.h"

#include "game/battle/states/StateBattle.h"
#include "game/screens/settings/DisplayMode.h"
#include "game/services/settings/GameSettings.h"
#include "game/services/sound/Audio3DManager.h"
#include "game/services/sound/MusicManager.h"

namespace {

constexpr int kFullVolume = 10;
constexpr int kDefaultVolume = 8;
// A setting of 10 gives a time scale of 1, so the range of 5 to 40 runs from half speed to four
// times.
constexpr float kBattleTimeScaleMultiplier = 0.1f;

template <class Manager>
IntSettingBinding Volume(std::string key, std::string label) {
    return {.KeyID = std::move(key),
            .label = std::move(label),
            .DefaultValue = kDefaultVolume,
            .max = kFullVolume,
            .OnValueApplied = [](int value) {
                // The manager is looked up when the value is applied, not when the list is built;
                // if there is none at that moment, the value has no effect on sound.
                if (const auto manager = Manager::Instance()) manager->SetVolume(value);
            }};
}

// A flag is on when its value is 0.
IntSettingBinding Flag(std::string key, bool& flag, std::string label, std::string help) {
    // The limits and the default come from the struct: 0 to 1, starting at 0, which is on. The
    // callback keeps a reference, so the flag must outlive the binding.
    return {.KeyID = std::move(key),
            .label = std::move(label),
            .help = std::move(help),
            .options = {"开", "关"},
            .OnValueApplied = [&flag](int value) { flag = value == 0; }};
}

void SetBattleSpeed(int value) {
    StateBattle::SetBattleTimeScale(kBattleTimeScaleMultiplier * static_cast<float>(value));
}

} // namespace

// Fields left out take the struct's defaults, so a setting with two options already has the right
// limits. One with three would also need a max of 2, or its last option could not be reached.
std::vector<IntSettingBinding> BuiltInSettings() {
    return {
        Volume<MusicManager>("music_volume", "音乐音量"),
        Volume<Audio3DManager>("sfx_volume", "音效音量"),
        {.KeyID = "battle_time_scale",
         .label = "战斗速度",
         .help = "10为常速，20快一倍",
         .DefaultValue = 10,
         .min = 5,
         .max = 40,
         .step = 5,
         .OnValueApplied = &SetBattleSpeed},
        {.KeyID = "display_mode",
         .label = "显示模式",
         .options = {"窗口", "全屏"},
         .OnValueApplied = [](int value) { DisplayMode::SetFullScreen(value == 1); }},
        Flag(GameSettings::kPostProcessKey, GameSettings::UsePostProcess, "画面特效", "覆盖整个画面的滤镜"),
        Flag(GameSettings::kBossScreenEffectKey, GameSettings::BossScreenEffectEnabled, "首领特效", "首领让画面褪色"),
        Flag("view_switch", GameSettings::ViewSwitchEnabled, "视角切换", "换房间时拉远镜头、翻转桌面"),
        // Its default is the platform's.
        {.KeyID = GameSettings::kClickTypeKey,
         .label = "点击方式",
         .help = "选牌和购买是否需要再确认",
         .options = {"点击后确认", "直接选择"},
         .OnValueApplied = [](int value) { GameSettings::UseMobileClickType = value == 0; }},
        Flag("need_flip_card", GameSettings::NeedFlipCard, "手动翻牌", "奖励的卡牌背面朝上"),
    };
}

// Only the limits count, not the step: for the battle speed 7 passes although the arrows move by
// 5, while 0 and 41 do not.
bool IsSettable(const std::string& key, int value) {
    const auto settings = BuiltInSettings();
    const auto setting = std::ranges::find(settings, key, &IntSettingBinding::KeyID);
    return setting == settings.end() || setting->Allows(value);
}
