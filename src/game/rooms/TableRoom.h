#pragma once
// The base of the rooms between battles: a cloth with props under a tinted lamp, a camera, a title, a hint and one way
// out. Whatever a room does later runs as its own routine, and so ends with it.

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "game/cards/CardsFwd.h"
#include "game/run/SceneBase.h"

class Button;
class Player;
class RoomHint;
class VirtualCamera;

// Where a camera looks, from how far, and how steeply down.
struct RoomView {
    Vec3 target{0, 0, 0};
    float distance = 1.03f;
    float pitch = 69;
};

// A picture of Image/Props.
struct RoomProp {
    const char* picture;
    // On the table: x and z.
    Vec2 position;
    // The height of one that stands, the width of one that lies.
    float size;
    bool flat = false;
    float turn = 0;
};

struct RoomLook {
    // Names the cloth, Image/Props/Mat_<mat>.
    const char* mat;
    const char* title;
    Color light;
    std::vector<RoomProp> props;
    RoomView view;
    float matWidth = 1.12f;
};

class TableRoom : public SceneBase {
public:
    Routine OnBeginEnter() override { return {}; }
    void OnEnter() override;
    Routine OnBeginExit() override;
    void OnExit() override {}

    // Only the first call counts.
    void Exit();

protected:
    static constexpr int kShownPriority = 100;
    // Below the 0 of a room that is being left, so that a close-up never wins a tie.
    static constexpr int kIdlePriority = -1;

    static Player& RunPlayer();
    // New cards on the deck's own data.
    static std::vector<Shared<Card>> DeckCards();
    static std::vector<Shared<Card>> DeckCreatures();

    // For the builders. What lies on the table goes under `ground`.
    void Furnish(const RoomLook& look);
    Ref<VirtualCamera> AddCamera(const RoomView& view) const;
    // What goes on is on the right. What gives up is on the left, away from the confirm buttons.
    Ref<Button> AddOnwardButton(std::string name, std::string label, Action onClick) const;
    Ref<Button> AddBackButton(std::string name, std::string label, Action onClick) const;
    Ref<Button> AddLeaveButton();

    void SetHint(std::string hint) const;
    // The visit is decided: the room takes no more clicks.
    void Close();
    bool IsClosed() const { return closed_; }
    // Asks for the next room.
    virtual void SwitchOut();

    Ref<VirtualCamera> vCamera_;
    Ref<SceneObject> canvas_;
    Ref<RoomHint> hint_;

private:
    Routine SwitchWhenFree();

    Ref<SceneObject> buttons_;
    Ref<SceneObject> blocker_;
    bool closed_ = false;
    bool leaving_ = false;
};
