/*
 * Shows a list of cards as pages of eight and keeps the list and the card objects in step. Display
 * replaces the list and deals its first page. A click empties the card's entry, destroys its
 * object and passes it to the room's action. The entry stays as a null, so the other indices hold,
 * and ReturnID leads the card back to it through ReturnCard or FlyBack.
 */
#include "game/rooms/widgets/CardDisplayer.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/text/WorldText.h"
#include "engine/tween/TransformTweens.h"
#include "game/cards/CardFactory.h"
#include "game/cards/view/CardForDisplay.h"
#include "game/rooms/widgets/Button3D.h"
#include "game/rooms/widgets/RoomEffects.h"
#include "game/rooms/widgets/RoomHint.h"
#include "game/rooms/widgets/TableParts.h"
#include "game/services/sound/SoundAt.h"

namespace {
constexpr float kDealInterval = 0.04f;
constexpr float kDealVolume = 0.5f;
constexpr float kReturnTweenDuration = 0.3f;
constexpr float kPagerDepth = -0.247f;
constexpr float kPagerSpread = 0.1f;
constexpr Vec2 kPageButtonSize{0.11f, 0.044f};
} // namespace

Ref<CardDisplayer> CardDisplayer::Build(const Ref<SceneObject>& parent, Vec3 position, Ref<RoomHint> tipText) {
    const auto object = parent->CreateChild("Displayer", position);
    const auto displayer = object->Add<CardDisplayer>();
    const auto pageButton = [&](const char* name, const char* label, float x, Action turn) {
        const auto button = Button3D::Build(object, name, label, {x, 0, kPagerDepth}, kPageButtonSize);
        button->ClickSound = "page";
        button->OnClick.Add(std::move(turn));
        return button;
    };
    displayer->prePageButton_ =
        pageButton("PrevPage", "上一页", -kPagerSpread, {displayer, &CardDisplayer::ShowPrePage});
    displayer->nextPageButton_ =
        pageButton("NextPage", "下一页", kPagerSpread, {displayer, &CardDisplayer::ShowNextPage});
    displayer->pageText_ = TableParts::Caption(object, "", {0, 0.002f, kPagerDepth});
    displayer->tipText_ = std::move(tipText);
    // The list is still empty here, so this hides the page buttons until a list needs them.
    displayer->RefreshPager();
    return displayer;
}

void CardDisplayer::Display(CardList cards, std::string tip, bool disableInput) {
    // Set before the calls below, since both the pager and the placed cards read it.
    isInputDisabled_ = disableInput;
    tipText_->SetText(std::move(tip));
    // Clear has to come before the new list is stored, because it empties cards_. It also raises
    // listVersion_, which cuts off cards still flying home to the old list.
    Clear();
    cards_ = std::move(cards);
    ShowFirstPage();
}

void CardDisplayer::Clear() {
    ++listVersion_;
    currentPage_ = 0;
    cards_.clear();
    ClearDrivers();
    RefreshPager();
}

// The index of the last page: 8 cards give 7 / 8 = 0, and 9 give 8 / 8 = 1. An empty list still
// has page 0. Entries of taken cards count too, so taking cards does not change the number of
// pages.
int CardDisplayer::MaxPage() const { return std::max(0, Count(cards_) - 1) / kCountPerPage; }

void CardDisplayer::ShowPage(int page) {
    if (page < 0 || page > MaxPage()) return;
    UpdatePage(page);
    // UpdatePage has already stopped the previous deal through ClearDrivers, so two deals do not
    // run at once.
    animationCoroutine_ = StartRoutine(PlayDisplayAnimation());
}

void CardDisplayer::TurnPage(int step) {
    const int page = currentPage_ + step;
    if (page < 0 || page > MaxPage()) {
        RoomEffects::ShowTip(step > 0 ? "已经是最后一页了" : "已经是第一页了");
    } else {
        ShowPage(page);
    }
}

void CardDisplayer::UpdatePage(int page) {
    if (page < 0 || page > MaxPage()) return;
    ClearDrivers();
    currentPage_ = page;
    const int first = page * kCountPerPage;
    for (int index = first; index < std::min(first + kCountPerPage, Count(cards_)); ++index) {
        // A taken card's entry is null and leaves a gap on the page.
        if (cards_[index]) Place(index);
    }
    RefreshPager();
}

void CardDisplayer::PopCard(const Ref<CardForDisplay>& card) {
    // A card that is not on the page, such as one already popped, changes nothing.
    if (!RemoveFirst(drivers_, card)) return;
    cards_[card->ReturnID] = nullptr;
    card->Object()->Destroy();
}

void CardDisplayer::ReturnCard(const Ref<CardForDisplay>& card) {
    const int index = card->ReturnID;
    // An index outside the list is ignored, and so is a filled entry, which makes a second return
    // of the same card harmless to the list.
    if (index < 0 || index >= Count(cards_) || cards_[index]) return;
    cards_[index] = card->card;
    // A card from another page goes only into the list; its object is made when that page is next
    // shown.
    if (index / kCountPerPage == currentPage_) Place(index);
}

void CardDisplayer::FlyBack(const Ref<CardForDisplay>& card) {
    if (!card) return;
    const auto object = card->Object();
    // Ends any move still running on the object, such as the slide into a slot, which would pull
    // against the flight home.
    Tween::KillAll(object);
    object->name = "ReturningCard";
    object->SetParent(Object());
    TweenMove(object, GetCardPositionForIndex(card->ReturnID), kReturnTweenDuration)
        .SetEase(Ease::OutCubic)
        .OnComplete({this, [this, card, version = listVersion_] {
                         // The version is captured at take-off. If the list is replaced in flight,
                         // the numbers differ and the card is not written into the new list.
                         // ReturnCard makes a fresh object for the grid, so the flown one goes
                         // either way.
                         if (version == listVersion_) ReturnCard(card);
                         card->Object()->Destroy();
                     }});
}

Vec3 CardDisplayer::GetCardPositionForIndex(int index) const {
    const int place = index % kCountPerPage;
    // With 11 cards, index 9 has place 1 on a page that starts at 8, so onPage is 3. Its cell is
    // (1, 0) and lastCell is (3, 0), which gives an x offset of (1 - 1.5) * 0.155 = -0.0775. A
    // short row is thus laid out from the left of a full one, while the rows are centred by how
    // many are in use. The lower bound of 1 covers a list that has been emptied.
    const int onPage = std::clamp(Count(cards_) - (index - place), 1, kCountPerPage);
    const Vec2 cell(place % CountPerRow, place / CountPerRow);
    const Vec2 lastCell(CountPerRow - 1, (onPage - 1) / CountPerRow);
    const Vec2 offset = (cell - lastCell / 2.f) * Space;
    return Object()->TransformPoint({offset.x, 0, -offset.y});
}

void CardDisplayer::Place(int index) {
    const auto driver = CardFactory::CreateCardForDisplay(cards_[index], Object());
    driver->Object()->name = fmt::format("Card_{}", index);
    driver->Object()->SetPosition(GetCardPositionForIndex(index));
    driver->ReturnID = index;
    driver->IsMute = isInputDisabled_;
    if (!isInputDisabled_) driver->OnCardClick.Add({this, &CardDisplayer::OnCardClick});
    drivers_.push_back(driver);
}

void CardDisplayer::ClearDrivers() {
    // The deal must stop first: it holds its own copy of the drivers and would go on to activate
    // destroyed objects.
    animationCoroutine_.Stop();
    for (const auto& driver : std::exchange(drivers_, {})) driver->Object()->Destroy();
}

void CardDisplayer::RefreshPager() {
    const bool paged = MaxPage() > 0;
    // Pages count from 0 inside and from 1 on the label, so the first of two reads "1/2".
    pageText_->SetText(paged ? fmt::format("{}/{}", currentPage_ + 1, MaxPage() + 1) : "");
    for (const auto& button : {prePageButton_, nextPageButton_})
        button->Object()->SetActive(paged && !isInputDisabled_);
}

void CardDisplayer::OnCardClick(Ref<CardForDisplay> card) {
    // The entry is emptied before the room's action runs, so the action already sees the grid
    // without this card.
    PopCard(card);
    action_(card);
}

Routine CardDisplayer::PlayDisplayAnimation() {
    // A copy, because a click during the deal takes an entry out of drivers_ while the loop is
    // running.
    const auto dealt = drivers_;
    for (const auto& driver : dealt) driver->Object()->SetActive(false);
    for (const auto& driver : dealt) {
        co_await Seconds(kDealInterval);
        driver->Object()->SetActive(true);
        PlayRandomSoundAt("draw", driver->Object()->Position(), kDealVolume);
    }
}
