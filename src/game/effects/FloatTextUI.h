#pragma once
// Short texts that rise or sink over things on the table. Texts for one target queue up and start 0.2 s apart. It owns
// the queues and a pool of elements.

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "game/effects/BuffCaption.h"
#include "game/effects/FloatTextUtils.h"
#include "game/services/BaseMonoManager.h"

namespace Game::UI {

class FloatTextUI final : public BaseMonoManager<FloatTextUI> {
public:
    static constexpr float TextSequenceInterval = 0.2f;

    static Ref<FloatTextUI> Build();

    // `colorStr` is an HTML colour. A bad colour or a missing target shows nothing.
    void DisplaySingleText(const Ref<SceneObject>& target, std::string content, const std::string& colorStr,
                           FloatTextAnimation anim = FloatTextUtils::Anim_TextUp);
    void DisplaySingleText(Vec3 worldPos, std::string content, const std::string& colorStr,
                           FloatTextAnimation anim = FloatTextUtils::Anim_TextUp);
    // For a card's buff, see ShowBuffDelta in card_ui/BuffFloatText.h.
    void DisplayBuffDelta(const Ref<SceneObject>& target, BuffCaption buff, int delta, FloatTextAnimation anim);
    void DisplayBuffDelta(Vec3 worldPos, BuffCaption buff, int delta, FloatTextAnimation anim);
    void Recycle(const Ref<BuffUIElement>& element);

    void Awake() override;
    void LateUpdate() override;

private:
    using Starter = std::function<void(BuffUIElement& element, Vec3 worldPos)>;
    struct Request {
        // Used when the target is gone before the text's turn comes.
        Vec3 positionAtCall;
        Starter start;
    };
    struct Queue {
        Ref<SceneObject> owner;
        std::deque<Request> waiting;
        double nextStart = 0;
    };

    void QueueText(const Ref<SceneObject>& owner, Vec3 worldPos, std::string content, const std::string& colorStr,
                   FloatTextAnimation anim);
    void QueueBuff(const Ref<SceneObject>& owner, Vec3 worldPos, BuffCaption buff, int delta, FloatTextAnimation anim);
    void Enqueue(const Ref<SceneObject>& owner, Request request);
    Ref<BuffUIElement> GetElement();

    std::deque<Ref<BuffUIElement>> elementPool_;
    std::vector<Queue> queues_;
};

} // namespace Game::UI

using Game::UI::FloatTextUI;

// Does nothing in a scene without the panel.
void ShowFloatText(const Ref<SceneObject>& target, std::string content, const std::string& colorStr,
                   FloatTextAnimation anim = FloatTextUtils::Anim_TextUp);
