/*
 * Fills, places and scales the shared tooltip window when the pointer enters, and hides it for the
 * followed object when the pointer leaves or this component is destroyed.
 */
#include "game/cards/description/CardInfo.h"

#include "game/card_ui/description/Describer.h"
#include "game/card_ui/description/DescriptionWindow.h"
#include "game/cards/description/IDescriberMessage.h"

void CardInfo::OnPointerEnter() {
    const auto described = Object()->Get<IDescriberMessage>();
    const auto window = IsEnable && described ? Describer::MainWindow() : nullptr;
    if (!window) return;
    window->Show(described->GetMessage());
    window->SetPos(Followed(), offset + Describer::kBeside);
    window->Object()->SetLocalScale({Scale, Scale, 1});
}

void CardInfo::OnPointerExit() { Describer::HideFor(Followed()); }

void CardInfo::OnDestroy() { OnPointerExit(); }
