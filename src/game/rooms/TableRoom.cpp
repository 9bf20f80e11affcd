/*
 * Holds what the table rooms share: building the scenery, camera, canvas and buttons, showing them
 * on entry and shutting them down. Furnish() must come first, since the hint, button group and
 * blocker that other methods use are made there. Exit() closes the room, waits until no scene
 * switch is running and then asks for the next one; OnBeginExit() puts the view away. Close() is
 * also called on its own, when the choice is made but its show has yet to play.
 */
#include "game/rooms/TableRoom.h"

#include "engine/core/Lists.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ModalBlocker.h"
#include "game/cards/Card.h"
#include "game/cards/deck/CardInventory.h"
#include "game/effects/scenery/VirtualDirectLight.h"
#include "game/effects/widgets/Kit.h"
#include "game/rooms/widgets/RoomEffects.h"
#include "game/rooms/widgets/RoomHint.h"
#include "game/run/Props.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneSwitcher.h"
#include "game/run/relic_bar/ItemRenderer.h"

namespace {
constexpr float kCornerMargin = 10;

// The pictures that stand or lie on the table, which the relic bar leaves in view as it does the map's sheet.
class PropsKeptInView final : public Component, public KeptInView {
public:
    void Keep(const Ref<SceneObject>& prop) { pictures_.push_back(prop->GetInChildren<SpriteRenderer>()); }

    // A picture turned on the table, or leaning back from the camera, shows slanted: the upright box around it all
    // would take in much bare cloth beside it, so each piece of the picture gives its own.
    std::vector<Rect> CanvasBoxes() const override {
        constexpr int kPieces = 6;
        std::vector<Rect> boxes;
        const CanvasProjection toCanvas = Canvas::WorldProjection();
        for (const auto& picture : pictures_) {
            // A picture that is gone or hidden covers nothing, so it reserves no space.
            if (!picture || !picture->Object()->IsActiveInHierarchy()) continue;
            // Each picture is cut into 6 x 6 pieces, measured from its centre. At a width of 0.3 a
            // piece is 0.05 wide, the first spans -0.15 to -0.10 and the last 0.10 to 0.15.
            const Vec2 piece = picture->DrawnSize() / static_cast<float>(kPieces);
            const Vec2 first = -picture->DrawnSize() / 2.f;
            const SceneObject& face = *picture->Object();
            for (int i = 0; i < kPieces; ++i) {
                for (int j = 0; j < kPieces; ++j) {
                    const Vec2 low = first + piece * Vec2(i, j), high = low + piece;
                    const std::array corners{
                        face.TransformPoint({low.x, low.y, 0}), face.TransformPoint({high.x, low.y, 0}),
                        face.TransformPoint({low.x, high.y, 0}), face.TransformPoint({high.x, high.y, 0})};
                    // A piece for which no box comes back is left out; the others of the same
                    // picture still count.
                    if (const auto box = KeptInView::SeenBox(toCanvas, corners)) boxes.push_back(*box);
                }
            }
        }
        return boxes;
    }

private:
    std::vector<Ref<SpriteRenderer>> pictures_;
};

constexpr float kFieldOfView = 35;
constexpr Vec3 kLampPosition{0.1f, 0.6f, -0.2f};
constexpr float kLampIntensity = 0.4f;
} // namespace

void TableRoom::OnEnter() {
    ChildObjectEnterAnimation();
    vCamera_->SetPriority(kShownPriority);
    canvas_->SetActive(true);
    // The blocker has been up since Furnish(), so the room takes its first click only from here
    // on.
    blocker_->SetActive(false);
}

Routine TableRoom::OnBeginExit() {
    // Repeated here for a switch that did not come through Exit().
    Close();
    ChildObjectExitAnimation();
    for (const auto& camera : Object()->GetAllInChildren<VirtualCamera>()) camera->SetPriority(kIdlePriority);
    // Must follow the loop, which also reaches this camera and would leave it at -1. At 0 it stays
    // above the close-ups and below the 100 of a room being shown.
    vCamera_->SetPriority(0);
    canvas_->SetActive(false);
    return {};
}

void TableRoom::Exit() {
    // The exchange returns the old value, so the first call reads false and goes on while later
    // ones stop. closed_ cannot do this job, because rooms call Close() before their show and
    // Exit() after it.
    if (std::exchange(leaving_, true)) return;
    Close();
    StartRoutine(SwitchWhenFree());
}

// A room may be over as soon as it opens, while the switch that opened it still refuses another.
Routine TableRoom::SwitchWhenFree() {
    co_await Until([] { return !SceneSwitcher::Instance()->IsSwitching(); });
    SwitchOut();
}

void TableRoom::SwitchOut() { SceneSwitcher::Instance()->Switch(SceneType::OverWorld); }

void TableRoom::Close() {
    closed_ = true;
    // Blocks clicks on whatever lies beneath, while hiding the button group also takes away the
    // leave button.
    blocker_->SetActive(true);
    buttons_->SetActive(false);
    RoomEffects::HideConfirmButton();
}

// Dereferenced without a test, so a run with its player must exist before a room asks for the
// deck.
Player& TableRoom::RunPlayer() { return *RogueManager::Instance()->player; }

std::vector<Shared<Card>> TableRoom::DeckCards() { return RunPlayer().Inventory()->GetCard(); }

std::vector<Shared<Card>> TableRoom::DeckCreatures() {
    return Filtered(DeckCards(), [](const Shared<Card>& card) { return card->cardData->IsCreature(); });
}

void TableRoom::Furnish(const RoomLook& look) {
    ground = Props::Ground(Object(), std::string("Mat_") + look.mat, look.matWidth);
    const auto kept = Object()->Add<PropsKeptInView>();
    for (const RoomProp& prop : look.props) {
        // The second number is depth, not height: {0.28, 0.07} stands at x 0.28, z 0.07 on the
        // cloth.
        const Vec3 position(prop.position.x, 0, prop.position.y);
        // Only a flat prop uses its turn; a standing one ignores it.
        kept->Keep(prop.flat ? Props::Flat(ground, prop.picture, position, prop.size, prop.turn)
                             : Props::Cutout(ground, prop.picture, position, prop.size));
    }
    VirtualLight::VirtualDirectLight::Place(Object(), kLampIntensity, look.light, kLampPosition);
    vCamera_ = AddCamera(look.view);

    canvas_ = Canvas::Create("RoomCanvas", CanvasOrder::kRoom, Object())->Object();
    Kit::Heading(canvas_, look.title, At(Anchor::kTop, {0, -4}, {150, 30}));
    hint_ = RoomHint::Build(canvas_);
    buttons_ = Kit::Group(canvas_, "Buttons")->Object();
    // Hidden until OnEnter(), so the title and buttons do not show over the room being left.
    canvas_->SetActive(false);

    // One order above the room's canvas, so that it lies over the buttons. It is left active on
    // purpose until OnEnter().
    blocker_ = Canvas::Create("RoomBlocker", CanvasOrder::kRoom + 1, Object())->Object();
    blocker_->Add<ModalBlocker>();
}

Ref<VirtualCamera> TableRoom::AddCamera(const RoomView& view) const {
    const Quat gaze = Euler(view.pitch, 0, 0);
    // Steps back from the target against the line of sight. With the default pitch of 69 and
    // distance of 1.03 the camera sits about 0.96 above the target and 0.37 in front of it, at
    // negative z.
    const auto object = Object()->CreateChild("Camera", view.target - gaze * kForward * view.distance);
    object->SetLocalRotation(gaze);
    // Starts idle, so adding a camera does not change the view until something raises its
    // priority.
    const auto camera = object->Add<VirtualCamera>(kIdlePriority);
    camera->fieldOfView = kFieldOfView;
    return camera;
}

Ref<Button> TableRoom::AddOnwardButton(std::string name, std::string label, Action onClick) const {
    // The offset points inwards from the corner, hence the minus in x and the plus in y.
    const Placement corner = At(Anchor::kBottomRight, {-kCornerMargin, kCornerMargin}, Kit::kButtonSize);
    return Kit::Button(buttons_, std::move(name), std::move(label), corner, std::move(onClick));
}

Ref<Button> TableRoom::AddBackButton(std::string name, std::string label, Action onClick) const {
    const Placement corner = At(Anchor::kBottomLeft, Vec2(kCornerMargin), Kit::kButtonSize);
    return Kit::Button(buttons_, std::move(name), std::move(label), corner, std::move(onClick));
}

Ref<Button> TableRoom::AddLeaveButton() { return AddBackButton("Leave", "离开", {this, &TableRoom::Exit}); }

void TableRoom::SetHint(std::string hint) const { hint_->SetText(std::move(hint)); }
