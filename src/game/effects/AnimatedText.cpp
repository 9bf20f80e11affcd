/*
 * Sets a label's text and plays a flash on it if the content is new. The Text is looked up on
 * first need, and its colour at that moment becomes the one that flashes return to.
 */
#include "game/effects/AnimatedText.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {
constexpr float kSwell = 1.2f;
}

void AnimatedText::Start() {
    if (!FindText()) Log::Error("找不到Text ({})", Object()->name);
}

bool AnimatedText::FindText() {
    if (text_) return true;
    text_ = Object()->Get<Text>();
    if (text_) startColor_ = text_->color;
    return static_cast<bool>(text_);
}

void AnimatedText::ChangeText(std::string content) {
    if (!FindText() || text_->GetText() == content) return;
    text_->SetText(std::move(content));
    OnTextChange();
}

void AnimatedText::OnTextChange() {
    // Only the flash is held back; the new text is already set.
    if (Time::Now() - coolDownTimer_ < CoolDown) return;
    coolDownTimer_ = Time::Now();
    Flash(FlashColor, 0.1f, 0.1f, 0.2f);
}

void AnimatedText::Flash(Color color, float inTime, float stayTime, float outTime) {
    if (!FindText()) return;
    // The old sequence must stop first, or two would fight over colour and scale. Going back to
    // startColor_ rather than the current colour keeps an interrupted flash from leaving its tint
    // behind.
    flash_.Kill();
    flash_ = Tween::Sequence(this)
                 .Append(TweenColor(text_, color, inTime))
                 .Join(TweenScale(Object(), kSwell, inTime))
                 .AppendInterval(stayTime)
                 .Append(TweenColor(text_, startColor_, outTime))
                 .Join(TweenScale(Object(), 1.f, outTime));
}
