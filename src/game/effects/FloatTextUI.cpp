/*
 * Spreads floating texts out in time so that those of one owner don't cover each other. A request
 * is stored in its owner's queue as a function together with the position at the call. LateUpdate
 * starts at most one request per queue and frame, and leaves TextSequenceInterval between two
 * starts. The elements come from a pool that grows when it runs dry, and they return to it through
 * Recycle.
 */
#include "game/effects/FloatTextUI.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/effects/BuffUIElement.h"
#include "game/effects/widgets/Theme.h"

namespace Game::UI {

namespace {
constexpr int kInitialPoolSize = 10;
// The clock is a sum of frame times, so an interval of whole frames can fall short by a rounding error.
constexpr double kClockSlack = 1e-4;
} // namespace

Ref<FloatTextUI> FloatTextUI::Build() {
    return Canvas::Create("FloatTextUI", CanvasOrder::kFloatText)->Object()->Add<FloatTextUI>();
}

void FloatTextUI::Awake() {
    BaseMonoManager::Awake();
    for (int i = 0; i < kInitialPoolSize; ++i) elementPool_.push_back(BuffUIElement::Build(Object()));
}

void FloatTextUI::DisplaySingleText(const Ref<SceneObject>& target, std::string content, const std::string& colorStr,
                                    FloatTextAnimation anim) {
    if (target) QueueText(target, target->Position(), std::move(content), colorStr, anim);
}

void FloatTextUI::DisplaySingleText(Vec3 worldPos, std::string content, const std::string& colorStr,
                                    FloatTextAnimation anim) {
    QueueText(nullptr, worldPos, std::move(content), colorStr, anim);
}

void FloatTextUI::DisplayBuffDelta(const Ref<SceneObject>& target, BuffCaption buff, int delta,
                                   FloatTextAnimation anim) {
    if (target) QueueBuff(target, target->Position(), std::move(buff), delta, anim);
}

void FloatTextUI::DisplayBuffDelta(Vec3 worldPos, BuffCaption buff, int delta, FloatTextAnimation anim) {
    // A change of 0 is dropped here, while the overload with a target queues it.
    if (delta != 0) QueueBuff(nullptr, worldPos, std::move(buff), delta, anim);
}

void FloatTextUI::QueueText(const Ref<SceneObject>& owner, Vec3 worldPos, std::string content,
                            const std::string& colorStr, FloatTextAnimation anim) {
    const auto color = Color::Parse(colorStr);
    // A colour that can't be parsed drops the text before it is queued, so it costs the following
    // ones no time.
    if (!color) return;
    Enqueue(owner, {worldPos, [content = std::move(content), color = *color, anim](BuffUIElement& element, Vec3 at) {
                        element.Init(at, content, color, anim);
                    }});
}

void FloatTextUI::QueueBuff(const Ref<SceneObject>& owner, Vec3 worldPos, BuffCaption buff, int delta,
                            FloatTextAnimation anim) {
    Enqueue(owner, {worldPos, [buff = std::move(buff), delta, anim](BuffUIElement& element, Vec3 at) {
                        element.Init(at, buff, delta, anim);
                    }});
}

void FloatTextUI::Enqueue(const Ref<SceneObject>& owner, Request request) {
    // Texts given only a position have a null owner and therefore share one queue, wherever they
    // appear.
    auto queue = std::ranges::find_if(queues_, [&](const Queue& known) { return known.owner == owner; });
    if (queue == queues_.end()) queue = queues_.insert(queue, Queue{.owner = owner});
    queue->waiting.push_back(std::move(request));
}

void FloatTextUI::LateUpdate() {
    const auto isDue = [](const Queue& queue) { return Time::Now() + kClockSlack >= queue.nextStart; };
    // An empty queue is kept until its interval has passed; erased sooner, a new text for the same
    // owner would start at once in a fresh queue. This also means that any queue found due in the
    // loop below has a request, so front() is valid.
    std::erase_if(queues_, [&](const Queue& queue) { return queue.waiting.empty() && isDue(queue); });
    for (Queue& queue : queues_) {
        if (!isDue(queue)) continue;
        const Request request = std::move(queue.waiting.front());
        queue.waiting.pop_front();
        // Counted from the actual start, so a late frame doesn't make the next texts bunch up.
        // With an interval of 0.5 s, a start at 10.0 allows the next at 10.5, and the slack lets a
        // clock of 10.49995 pass.
        queue.nextStart = Time::Now() + TextSequenceInterval;
        // A card that has left play may have been put away somewhere else.
        const bool ownerIsThere = queue.owner && queue.owner->IsActiveInHierarchy();
        request.start(*GetElement(), ownerIsThere ? queue.owner->Position() : request.positionAtCall);
    }
}

Ref<BuffUIElement> FloatTextUI::GetElement() {
    if (elementPool_.empty()) elementPool_.push_back(BuffUIElement::Build(Object()));
    const auto element = elementPool_.front();
    elementPool_.pop_front();
    // The newest text goes to the end of its siblings, since a reused element may sit anywhere
    // among them.
    element->Object()->SetAsLastSibling();
    element->Object()->SetActive(true);
    return element;
}

void FloatTextUI::Recycle(const Ref<BuffUIElement>& element) {
    if (!element) return;
    // Call this once for each element taken: one that is in the pool twice would be handed to two
    // texts at the same time.
    elementPool_.push_back(element);
    element->Object()->SetActive(false);
}

} // namespace Game::UI

void ShowFloatText(const Ref<SceneObject>& target, std::string content, const std::string& colorStr,
                   FloatTextAnimation anim) {
    // Without a panel the text is dropped silently, so callers need not check for one.
    if (const auto panel = FloatTextUI::Instance())
        panel->DisplaySingleText(target, std::move(content), colorStr, anim);
}
