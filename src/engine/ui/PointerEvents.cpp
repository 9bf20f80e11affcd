#include "engine/ui/PointerEvents.h"

#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Guarded.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPicking.h"

namespace {

// In canvas units.
constexpr float kDragThreshold = 5;
// How often a resting pointer looks whether something has moved under it.
constexpr int kRestingPickFrames = 4;
// How long something that came under a pointer at rest takes no press. A window that opens where the player was
// clicking, as the ending does where the last line's box stood, would otherwise take the next click of that rhythm.
// A player who means to click it reads it first, or moves the pointer, which lifts the wait. What the player's own
// clicks rebuild or move inside the window they are clicking in, as a bought card's place or the console's buttons,
// is no surprise, and takes the next click at once.
constexpr double kArrivalSeconds = 0.5;

struct Press {
    Ref<SceneObject> clickTarget;
    Ref<SceneObject> dragTarget;
    Vec2 position{0};
    bool dragging = false;
};

struct State {
    Ref<SceneObject> hit;
    // The hit object and its ancestors.
    std::vector<Ref<SceneObject>> hovered;
    Vec2 pickedAt{0};
    std::array<Press, 2> presses;
    // What a press would go to now, and whether it came there by itself, not by the pointer's moving: then when and
    // where the pointer was.
    Ref<SceneObject> pressable;
    std::optional<std::pair<double, Vec2>> arrival;
    // The window of the last press that reached something.
    Ref<SceneObject> pressedWindow;
} state;

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<SceneObject>& object) {
    std::vector<Ref<Handler>> handlers;
    if (!object) return handlers;
    for (const auto& component : object->ComponentList()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component.get())) handlers.emplace_back(handler);
    }
    return handlers;
}

// The pointer handlers that a component is, as bits. Its class alone decides, so each class is asked once: a cast that
// fails is slow, and the search for targets asks about every component of every element.
template <class Handler>
constexpr std::uint8_t kKind = std::same_as<Handler, IClickHandler>   ? 1
                               : std::same_as<Handler, IHoverHandler> ? 2
                               : std::same_as<Handler, IDragHandler>  ? 4
                                                                      : 8;
static_assert(kKind<IScrollHandler> == 8);

std::uint8_t KindsOf(const Component& component) {
    // Keyed by the address of the class's type_info, which is cheap to hash. Should a class have two, it is asked
    // twice, with the same answer.
    static std::unordered_map<const std::type_info*, std::uint8_t> known;
    const auto [entry, added] = known.try_emplace(&typeid(component));
    if (added) {
        const auto is = [&]<class Handler>() { return dynamic_cast<const Handler*>(&component) ? kKind<Handler> : 0; };
        entry->second = is.operator()<IClickHandler>() | is.operator()<IHoverHandler>() |
                        is.operator()<IDragHandler>() | is.operator()<IScrollHandler>();
    }
    return entry->second;
}

// Whether an enabled component on the object is one of the kinds.
bool HasAny(const Ref<SceneObject>& object, std::uint8_t kinds) {
    return object && std::ranges::any_of(object->ComponentList(), [&](const Shared<Component>& component) {
               return component->IsActiveAndEnabled() && (KindsOf(*component) & kinds) != 0;
           });
}

template <class Handler>
bool HasHandler(const Ref<SceneObject>& object) {
    return HasAny(object, kKind<Handler>);
}

template <class... Handlers>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    while (object && !HasAny(object, (kKind<Handlers> | ...))) object = object->Parent();
    return object;
}

template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (const Ref<Handler>& handler : HandlersOn<Handler>(object)) {
        Guarded(object->name, [&] { ((*handler).*method)(event); });
    }
}

// The nearest collider that takes pointer events, when no interface element is in the way.
Ref<SceneObject> PickInWorld(Vec2 point) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Rect::FromCorners(Vec2(0), Canvas::Size()).Contains(Canvas::ScreenToCanvas(point))) return nullptr;
    return Physics::Raycast(camera->ScreenPointToRay(point), LayerMask::All(), Physics::kUnlimited,
                            [](const Collider& collider) { return collider.takesPointerEvents; })
        .object;
}

Ref<SceneObject> Pick(Vec2 point) {
    const Ref<SceneObject> element = UiPicking::TopAt(point);
    return element ? element : PickInWorld(point);
}

// The canvas an element is drawn on, or for something in the world its topmost parent.
Ref<SceneObject> WindowOf(Ref<SceneObject> object) {
    if (const Ref<Canvas> canvas = object ? object->GetInParent<Canvas>() : nullptr) return canvas->Object();
    while (object && object->Parent()) object = object->Parent();
    return object;
}

bool IsStill(Vec2 from, Vec2 to) { return glm::distance(from, to) <= kDragThreshold * Canvas::Scale(); }

// Something new under a pointer that has hardly moved, and under its last point too, came to it by itself: it opened,
// moved or was uncovered there.
void NotePressable(Vec2 lastPoint) {
    const Ref<SceneObject> now = NearestWith<IClickHandler>(state.hit);
    if (now == state.pressable) return;
    state.pressable = now;
    state.arrival.reset();
    if (now && WindowOf(now) != state.pressedWindow && IsStill(lastPoint, state.pickedAt) &&
        NearestWith<IClickHandler>(Pick(lastPoint)) == now)
        state.arrival = {Time::RealNow(), state.pickedAt};
}

// Until the pointer moves, which is aiming.
bool IsArriving(const Ref<SceneObject>& clickTarget) {
    return clickTarget && clickTarget == state.pressable && state.arrival &&
           Time::RealNow() - state.arrival->first < kArrivalSeconds &&
           IsStill(state.arrival->second, Input::MousePosition());
}

bool NeedsPick() {
    for (int button = 0; button < Count(state.presses); ++button) {
        if (Input::GetMouseButtonDown(button) || Input::GetMouseButtonUp(button)) return true;
    }
    return Input::MousePosition() != state.pickedAt || Input::Scroll() != 0 || Time::Frame() % kRestingPickFrames == 0;
}

void UpdateHover(const PointerEvent& event) {
    std::vector<Ref<SceneObject>> now;
    for (auto object = event.hit; object; object = object->Parent()) now.push_back(object);
    const auto before = std::exchange(state.hovered, now);
    for (const auto& object : before) {
        if (IndexOf(now, object) < 0) Send(object, &IHoverHandler::OnPointerExit, event);
    }
    for (const auto& object : now) {
        if (IndexOf(before, object) < 0) Send(object, &IHoverHandler::OnPointerEnter, event);
    }
}

void UpdateDrag(Press& press, const PointerEvent& event) {
    if (!press.dragging && glm::distance(event.position, press.position) > kDragThreshold * Canvas::Scale()) {
        press.dragging = true;
        // A button in a list that is being scrolled lets go.
        if (press.clickTarget != press.dragTarget)
            Send(std::exchange(press.clickTarget, nullptr), &IClickHandler::OnPointerUp, event);
        Send(press.dragTarget, &IDragHandler::OnBeginDrag, event);
    }
    if (press.dragging && event.delta != Vec2(0)) Send(press.dragTarget, &IDragHandler::OnDrag, event);
}

void UpdateButton(int button, PointerEvent event) {
    Press& press = state.presses[button];
    const bool left = button == kLeftButton;
    const bool down = Input::GetMouseButtonDown(button);
    if (down) {
        press = {NearestWith<IClickHandler>(event.hit), left ? NearestWith<IDragHandler>(event.hit) : nullptr,
                 event.position};
        if (IsArriving(press.clickTarget)) press = {.position = event.position};
        if (press.clickTarget) state.pressedWindow = WindowOf(press.clickTarget);
    }
    event.button = button;
    event.pressPosition = press.position;
    if (down) Send(press.clickTarget, &IClickHandler::OnPointerDown, event);
    if (press.dragTarget) UpdateDrag(press, event);
    if (!Input::GetMouseButtonUp(button)) return;

    const Press ended = std::exchange(press, {});
    Send(ended.clickTarget, &IClickHandler::OnPointerUp, event);
    if (ended.dragging) {
        Send(ended.dragTarget, &IDragHandler::OnEndDrag, event);
    } else if (ended.clickTarget == NearestWith<IClickHandler>(event.hit)) {
        Send(ended.clickTarget, left ? &IClickHandler::OnPointerClick : &IClickHandler::OnPointerRightClick, event);
    }
}

// The object that answers for a hit: a click handler if there is one above it, else whatever else listens.
Ref<SceneObject> Answering(const Ref<SceneObject>& hit) {
    const Ref<SceneObject> clicked = NearestWith<IClickHandler>(hit);
    return clicked ? clicked : NearestWith<IHoverHandler, IDragHandler, IScrollHandler>(hit);
}

bool AcceptsClicks(const Ref<SceneObject>& object) {
    return !IsArriving(object) && std::ranges::any_of(HandlersOn<IClickHandler>(object),
                                                      [](auto& handler) { return handler->AcceptsClicks(); });
}

// Tries a lattice over a shape from the middle outwards. `place` maps -0.5..0.5 on each axis to a window pixel.
template <class Place, class Reaches>
std::optional<Vec2> FindPoint(Place place, Reaches reaches) {
    constexpr float kSteps[] = {0, -0.25f, 0.25f, -0.44f, 0.44f};
    const Rect window = Rect::FromCorners(Vec2(0), Canvas::CanvasToScreen(Canvas::Size()));
    for (const float y : kSteps) {
        for (const float x : kSteps) {
            Vec2 point = place(Vec2(x, y));
            if (window.Contains(point) && reaches(point)) return point;
        }
    }
    return std::nullopt;
}

// Looks for targets. Nothing in the scene changes while it probes, so the interface is sorted once and each object's
// answering handler is looked up once; the answers are those of Pick and Answering.
class TargetSearch {
public:
    // Every target, or with `wanted` only the first whose object is wanted. Those of other objects are then not
    // probed: whether they would be listed can matter only to a later one of the same object, which is not wanted
    // either.
    std::optional<PointerTarget> Run(const std::function<bool(const Ref<SceneObject>&)>& wanted) {
        const auto skipped = [&](const Ref<SceneObject>& object) { return wanted && !wanted(object); };
        for (const auto& [element, area] : ui_.ReachableAreas()) {
            const Ref<SceneObject> answering = AnsweringFor(element);
            if (!answering || skipped(answering) || Listed(answering)) continue;
            const auto point =
                FindPoint([&](Vec2 at) { return Canvas::CanvasToScreen(area.Center() + area.Size() * at); },
                          [&](Vec2 at) { return AnsweringFor(Pick(at)) == answering; });
            if (!point) continue;
            targets_.push_back({answering, *point, AcceptsClicks(answering)});
            if (wanted) return targets_.back();
        }
        const Ref<Camera> camera = Camera::Main();
        if (!camera || Physics::IsBlocked()) return std::nullopt;
        for (const Collider* collider : Physics::Colliders()) {
            const auto target = TargetOf(*collider, *camera, skipped);
            if (!target || Listed(target->object)) continue;
            targets_.push_back(*target);
            if (wanted) return targets_.back();
        }
        return std::nullopt;
    }

    std::vector<PointerTarget>& Targets() { return targets_; }

private:
    bool Listed(const Ref<SceneObject>& object) const {
        return std::ranges::any_of(targets_, [&](const PointerTarget& known) { return known.object == object; });
    }

    Ref<SceneObject> Pick(Vec2 point) const {
        const Ref<SceneObject> element = ui_.TopAt(point);
        return element ? element : PickInWorld(point);
    }

    const Ref<SceneObject>& AnsweringFor(const Ref<SceneObject>& hit) {
        static const Ref<SceneObject> kNone;
        if (!hit) return kNone;
        const auto [known, added] = answering_.try_emplace(hit.Get());
        if (added) known->second = Answering(hit);
        return known->second;
    }

    template <class Skipped>
    std::optional<PointerTarget> TargetOf(const Collider& collider, const Camera& camera, Skipped skipped) {
        const Ref<SceneObject>& object = collider.Object();
        const Vec3 size = collider.size;
        const auto acrossLargestFace = [&](Vec2 at) -> Vec2 {
            const Vec3 share = size.y <= std::min(size.x, size.z) ? Vec3(at.x, 0, at.y)
                               : size.z <= size.x                 ? Vec3(at, 0)
                                                                  : Vec3(0, at);
            return camera.WorldToScreen(object->TransformPoint(collider.center + size * share));
        };
        const Ref<SceneObject> answering = collider.takesPointerEvents ? AnsweringFor(object) : nullptr;
        const bool takesClicks = HasHandler<IClickHandler>(answering);
        // Without a click handler, the game's own ray casts may be looking for it, and they see only their layer.
        const bool foundByLayer = !takesClicks && (!answering || object->layer != Layer::Default);
        if (skipped(foundByLayer ? object : answering)) return std::nullopt;
        const auto point = FindPoint(acrossLargestFace, [&](Vec2 at) {
            if (!foundByLayer) return Pick(at) == object;
            return !ui_.TopAt(at) && Physics::RaycastScreen(at, object->layer).object == object;
        });
        if (!point) return std::nullopt;
        return foundByLayer ? PointerTarget{object, *point, true}
                            : PointerTarget{answering, *point, AcceptsClicks(answering)};
    }

    UiStack ui_;
    std::unordered_map<const SceneObject*, Ref<SceneObject>> answering_;
    std::vector<PointerTarget> targets_;
};

} // namespace

Ref<SceneObject> PointerEvents::Hovered() { return state.hit; }
bool PointerEvents::IsPointerOverUi() { return IsOverUi(Input::MousePosition()); }
bool PointerEvents::IsOverUi(Vec2 screenPoint) { return static_cast<bool>(UiPicking::TopAt(screenPoint)); }
std::vector<Ref<SceneObject>> PointerEvents::RaycastUi(Vec2 screenPoint) { return UiPicking::At(screenPoint); }

std::vector<PointerTarget> PointerEvents::Targets() {
    TargetSearch search;
    search.Run(nullptr);
    return std::move(search.Targets());
}

std::optional<PointerTarget> PointerEvents::FindTarget(const std::function<bool(const Ref<SceneObject>&)>& wanted) {
    return TargetSearch().Run(wanted);
}

void PointerEvents::Step() {
    if (!NeedsPick()) return;
    const Vec2 lastPoint = std::exchange(state.pickedAt, Input::MousePosition());
    state.hit = Pick(state.pickedAt);
    NotePressable(lastPoint);
    const PointerEvent event{
        .position = state.pickedAt, .delta = Input::MouseDelta(), .scroll = Input::Scroll(), .hit = state.hit};
    UpdateHover(event);
    UpdateButton(kLeftButton, event);
    UpdateButton(kRightButton, event);
    if (event.scroll != 0) Send(NearestWith<IScrollHandler>(event.hit), &IScrollHandler::OnScroll, event);
}

void PointerEvents::Reset() { state = {}; }
