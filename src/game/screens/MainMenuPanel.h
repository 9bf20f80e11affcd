#pragma once
// The title screen. It hands the player's choice to the game scene, and its object owns the picture, the name and the
// buttons.

#include "engine/core/Callback.h"
#include "game/run/TransitionAnimator.h"

struct CardFamilySO;
class SpriteButton;

class MainMenuPanel final : public Component {
public:
    // A button that opens one of the windows beside the menu.
    struct Entry {
        std::string name;
        std::string label;
        Action open;
    };

    // The entries stand between "continue" and "quit"; there is room for three.
    static Ref<MainMenuPanel> Build(Shared<CardFamilySO> family, const std::vector<Entry>& entries);

    // The very first run is the tutorial. After that, a saved run is given up only once the player has confirmed.
    void StartNewGame();
    void ContinueGame();
    void RefreshContinueButton() const;

    // The window calls it before it opens, which takes long enough for the title's picture to be decoded meanwhile.
    static void DecodeBackdropAhead();

    static bool HasCompletedTutorial();
    static void MarkTutorialCompleted();

    void Awake() override { allChildTransitionAnimator = TransitionAnimator::InitAll(Object()); }
    void OnEnable() override { RefreshContinueButton(); }
    void Start() override { TransitionAnimator::AllIn(allChildTransitionAnimator); }

private:
    Ref<SpriteButton> AddButton(const Entry& entry);
    void StartTutorial() const;
    void StartRun() const;

    Shared<CardFamilySO> familySO;
    Ref<SpriteButton> loadGameButton;
    TransitionAnimator::List allChildTransitionAnimator;
    int buttonCount_ = 0;
};
