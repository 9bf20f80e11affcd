/*
 * Plays the night at the campfire: a dark cover fades in around the glowing fire, one story is
 * told line by line, health is restored and the cover fades out. Sleep waits for each step in
 * turn, so a caller that awaits it goes on only when the panel is invisible again. RestedHealth
 * also serves the room, which shows the gain beforehand.
 */
#include "game/rooms/upgrade/SleepPanel.h"

#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "game/effects/widgets/Kit.h"
#include "game/run/RogueManager.h"
#include "game/services/sound/SoundAt.h"

namespace {

// A story of two lines takes 0.5 + 2 * 1.5 + 0.5 = 4 seconds.
constexpr float kSleepFadeSeconds = 0.5f;
constexpr float kLineSeconds = 1.5f;
// The camp stays in sight, as under a night sky, with the fire still glowing.
constexpr Color kNight = Color::Hex(0x08111f, 0.78f);
constexpr Color kEmberGlow = Color::Hex(0xff8a3a, 0.42f);
constexpr Vec2 kGlowSize{300, 300};
constexpr float kHealShare = 0.5f;

// Each inner list is one story, told in its order.
const std::vector<std::vector<const char*>> kSpokeList = {
    {"你睡了一觉。", "僵尸在你边上跳了一晚上舞，你没醒。"},
    {"你是怎么睡得着的？"},
    {"年轻就是好，倒头就睡"},
    {"想要听睡前故事吗？", "从前有个僵尸，它不吃脑子，然后它就饿死了。"},
    {"你做了一个梦。", "梦里你种了一排向日葵，醒来发现枕头底下有一颗瓜子。"},
    {"你闭上眼睛。", "听见外面有人喊：'I need a hug!' 你没理他。"},
    {"你正要睡着，突然想起忘记种土豆雷了。", "算了，反正僵尸也懒得踩。"},
    {"你睡得很香。", "梦里有个僵尸送了你一朵花，醒来发现是假的。"},
    {"你找了一块草坪躺下。", "醒来发现草坪被啃了一半，你正好没被啃到。"},
    {"你失眠了。", "数僵尸数到第999只，终于睡着了。第1000只跳过去了。"},
    {"睡前你检查了一遍草坪。", "很好，没有僵尸。等一下，那个墓碑是什么时候出现的？"},
    {"你梦见自己变成了豌豆射手。", "射了一晚上，醒来腮帮子疼。"},
    {"你睡了个回笼觉。", "醒来发现僵尸已经来过又走了，还给你留了张纸条：'下次再来'。"},
    {"你尝试冥想入睡。", "冥想中你听到了僵尸的脚步声，然后你就不想醒了。"},
    {"有人在你耳边低语：'脑子...'", "你回了一句：'明天再吃，今天打烊了。'"},
    {"你睡姿不太好。", "醒来发现你睡在了屋顶上。怎么上去的？不知道。"},
    {"睡前你发誓明天一定要通关。", "梦里你已经通关了，还拿到了金向日葵奖杯。"},
    {"你听到远处有僵尸在唱歌。", "调子还挺好听的，你打着拍子睡着了。"},
    {"你梦见自己抽到了一张玉米加农炮。", "醒来发现枕头被炸了个洞。"},
    {"睡前你把脑子藏好了。", "第二天发现藏的地方忘了。算了，可能被谁吃了吧。"},
    {"", "疯狂奥佐打了个喷嚏，不知道是不是有人在想他。"},
};

} // namespace

Ref<SleepPanel> SleepPanel::Build(const Ref<SceneObject>& parent) {
    // Below the top bar, which stays readable through the night, as the sanity it gives back shows there.
    const auto object = Canvas::Create("SleepPanel", CanvasOrder::kTopBar - 1, parent)->Object();
    const auto panel = object->Add<SleepPanel>();
    const auto night = Kit::Backdrop(object, kNight)->Object();
    // One group over vignette, glow and text, so a single fade covers them all.
    panel->canvasGroup_ = night->Add<CanvasGroup>();
    panel->canvasGroup_->alpha = 0;
    Kit::Cover(night, "Image/UI/Vignette");
    panel->glow_ = Kit::Picture(night, "Image/UI/Glow", Sized(kGlowSize.x, kGlowSize.y))->Object();
    panel->glow_->Get<UiImage>()->color = kEmberGlow;
    // Below the camp, where the room's action tiles were.
    panel->text_ = Kit::Label(night, "", At(Anchor::kBottom, {0, 70}, {640, 80}), FontSize::kHeading, Palette::kPaper);
    return panel;
}

int SleepPanel::RestedHealth() {
    const PlayerData& data = *RogueManager::Instance()->player->data;
    // Half of the maximum is added and the sum rounded down: health 20 of 75 gives 57.5, so 57,
    // while 50 of 75 gives 87 and is capped at 75.
    const float rested = static_cast<float>(data.Health()) + static_cast<float>(data.MaxHealth()) * kHealShare;
    return std::min(data.MaxHealth(), FloorToInt(rested));
}

Routine SleepPanel::Sleep(Vec3 fire) {
    // The fire is a point in the world and has to be turned into canvas coordinates for the glow.
    glow_->SetPosition(Vec3(Canvas::WorldToCanvas(fire), 0));
    co_await TweenFade(canvasGroup_, 1, kSleepFadeSeconds);
    co_await SpokeRandom();
    // Health changes while the night still covers the room; the fade back starts after it.
    RogueManager::Instance()->player->data->SetHealth(RestedHealth());
    PlayRandomSoundAt("heal", Vec3(0));
    co_await TweenFade(canvasGroup_, 0, kSleepFadeSeconds);
}

Routine SleepPanel::SpokeRandom() {
    const auto lines = Random().Pick(kSpokeList);
    for (const char* line : lines) {
        // The last line is not cleared and fades away with the panel.
        text_->SetText(line);
        co_await Seconds(kLineSeconds);
    }
}
