/*
 * Gathers the buff's name, icon and debuff mark into a caption and hands it to the panel.
 */
#include "game/card_ui/BuffFloatText.h"

#include "game/cards/description/CardSkillInfo.h"
#include "game/cards/skill/CardBuff.h"
#include "game/effects/FloatTextUI.h"

void ShowBuffDelta(const Ref<SceneObject>& target, CardBuff& buff, int delta, FloatTextAnimation anim) {
    const auto panel = FloatTextUI::Instance();
    if (!panel) return;
    BuffCaption caption{.isDebuff = buff.IsDebuff()};
    // A buff without skill info still shows its delta, with the caption's default name and icon.
    if (const auto info = buff.GetCardSkillInfo()) {
        caption.name = info->GetSkillName(false);
        caption.icon = buff.Icon();
    }
    panel->DisplayBuffDelta(target, std::move(caption), delta, anim);
}
