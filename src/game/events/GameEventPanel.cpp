/*
 * Builds the event window once and refills it for each page. Display and DisplaySimple both go
 * through ShowPage, which swaps the texts and picture, clears the old buttons and opens the window
 * if it is closed; the buttons are added after that. A click on a script option goes to
 * GameEventMgr, whose answer decides whether the window closes.
 */
#include "game/events/GameEventPanel.h"

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "game/effects/widgets/Kit.h"
#include "game/events/EventText.h"
#include "game/events/GameEventMgr.h"
#include "game/events/UniButton.h"
#include "game/services/input/MyInput.h"

namespace {

constexpr const char* kHandle = "event";
// Under the top bar, so that the player can weigh an offer against their sanity, money and deck.
constexpr int kOrder = CanvasOrder::kTopBar - 10;
constexpr Vec2 kSize{590, 352};
constexpr float kDrop = 18;
constexpr Vec2 kPictureSize{246, 164};
constexpr float kFrame = 5;
// The picture and its frame on both sides: 164 + 2 * 5 = 174. The text is as high, and the options
// start below.
constexpr float kStoryHeight = kPictureSize.y + 2 * kFrame;
constexpr float kGap = 14;
// The usual colour of money cannot be read on paper.
constexpr const char* kBrightGold = "#FFD700";
constexpr const char* kGoldOnPaper = "#a8650a";

} // namespace

Ref<GameEventPanel> GameEventPanel::Build() {
    const auto object = SceneObject::Create("GameEventPanel");
    const auto panel = object->Add<GameEventPanel>();
    panel->root = Kit::Modal("EventWindow", {.title = "事件", .size = kSize, .order = kOrder}, object);
    RectOf(panel->root->Panel())->SetAnchoredPosition({0, -kDrop});

    const auto body = panel->root->Body();
    const Vec2 framed = kPictureSize + 2 * kFrame;
    const auto frame = Kit::Panel(body, "Frame", At(Anchor::kTopLeft, Vec2(0), framed), Kit::Skin::Dark);
    panel->image = Kit::Picture(frame, "", Fill(kFrame));
    // The text takes the width that the framed picture, 256 wide, and the gap leave over.
    const Placement beside = At(Anchor::kTopRight, Vec2(0), {RectOf(body)->Width() - framed.x - kGap, kStoryHeight});
    panel->description = Kit::Label(body, "", beside, FontSize::kButton, Palette::kInk, Align::Left);
    panel->optionParent =
        Kit::Column(body, Fill({0, kStoryHeight, 0, 0}), {.spacing = 4, .align = Align::Center, .stretch = true})
            ->Object();
    return panel;
}

void GameEventPanel::Display(const LuaGameEventData& eventData) {
    ShowPage(eventData.EventTitle, eventData.EventDescription, eventData.EventSpritePath);
    for (const LuaEventOptionData& option : eventData.Options) {
        // The button keeps its own copy of the option, as eventData need not outlive this call.
        AddOption(option.OptionDescription, {this, [this, option] { Choose(option); }}, option.IsEnabled);
    }
}

void GameEventPanel::DisplaySimple(const std::string& eventTitle, const std::string& eventDescription,
                                   const std::string& eventSpritePath, const std::string& buttonText,
                                   Action onConfirm) {
    ShowPage(eventTitle, eventDescription, eventSpritePath);
    const auto confirm = [this, onConfirm = std::move(onConfirm)] {
        // The action runs first, so a page that it displays here is closed along with the window.
        onConfirm();
        ClosePanel();
    };
    AddOption(buttonText, {this, confirm});
}

void GameEventPanel::OfferWayOut() {
    // The flag is touched only while the window is open, and limits a page to one such button.
    if (IsOpen() && !std::exchange(hasWayOut_, true)) AddOption("离开", {this, &GameEventPanel::ClosePanel});
}

void GameEventPanel::ClosePanel() {
    root->Close();
    // Pairs with the Handle call in ShowPage, which is made only when the window opens, not when a
    // page is replaced.
    MyInput::ReturnHandle(kHandle);
}

bool GameEventPanel::IsOpen() const { return root->IsOpen(); }

void GameEventPanel::ShowPage(const std::string& eventTitle, const std::string& eventDescription,
                              const std::string& spritePath) {
    root->Title()->SetText(FormatEventText(eventTitle));
    // The swap comes after formatting, because the colour tags have become colour codes only then.
    description->SetText(ReplaceAll(FormatEventText(eventDescription), kBrightGold, kGoldOnPaper));
    image->sprite = spritePath.empty() ? nullptr : Sprite::Find(spritePath);
    // Without a sprite the picture is hidden, while its frame and the text keep their places.
    image->Object()->SetActive(image->sprite != nullptr);

    // They are destroyed only at the end of the frame, and must take no click or room until then.
    for (const auto& option : optionParent->Children()) option->SetActive(false);
    optionParent->DestroyChildren();
    optionCount_ = 0;
    hasWayOut_ = false;

    // An open window already holds the input handle, so a new page only plays its sound.
    if (IsOpen()) return Kit::PlaySound("page");
    root->Open();
    MyInput::Handle(kHandle);
}

void GameEventPanel::AddOption(std::string label, Action onClick, bool enabled) {
    UniButton::Build(optionParent, fmt::format("EventOption_{}", optionCount_++))
        ->Init(std::move(label), std::move(onClick), enabled);
}

void GameEventPanel::Choose(const LuaEventOptionData& option) {
    const auto events = GameEventMgr::Instance();
    if (!events) return;
    // The refresh flag is read after the option has run, since running it sets the flag. A
    // refreshed page stays open, and so does one whose option failed.
    if (events->ExecuteLuaOption(option) && option.closePanelAfterSelect && !events->LastLuaOptionRequestedRefresh())
        ClosePanel();
}
