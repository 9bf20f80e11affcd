/*
 * Update spends real time from a wait counter and raises the label's visible character count
 * letter by letter. ShowText resets that state, and both Skip and the last letter end through
 * Stop.
 */
#include "engine/text/Typewriter.h"

#include "engine/core/FramePacing.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextBlock.h"

namespace {
constexpr std::u32string_view kPauseMarks = U"，。！？；…,.!?";
}

void Typewriter::ShowText(std::string text) {
    label_ = Object()->Get<TextBlock>();
    label_->SetText(std::move(text));
    label_->maxVisibleCharacters = 0;
    letters_ = label_->Characters();
    wait_ = 0;
    showing_ = true;
}

void Typewriter::Skip() {
    if (!showing_) return;
    Stop();
    onFinished.Invoke();
}

void Typewriter::Stop() {
    showing_ = false;
    if (label_) label_->maxVisibleCharacters = TextBlock::kAllCharacters;
    FramePacing::Changed();
}

void Typewriter::Update() {
    if (!showing_) return;
    wait_ -= Time::RealDelta();
    while (showing_ && wait_ <= 0) {
        if (label_->maxVisibleCharacters >= std::ssize(letters_)) return Skip();
        const char32_t letter = letters_[label_->maxVisibleCharacters++];
        FramePacing::Changed();
        // Adding to the wait carries a late frame over: at 0.035 a letter, a delta of 0.1 shows
        // three letters and leaves 0.005 to wait.
        wait_ += secondsPerLetter + (kPauseMarks.find(letter) == std::u32string_view::npos ? 0 : punctuationPause);
        onLetter.Invoke(letter);
    }
}
