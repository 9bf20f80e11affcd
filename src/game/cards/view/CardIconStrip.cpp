/*
 * Keeps an icon for each skill that does not hide it, rebuilding them all in UpdateView and
 * rewriting a single label in UpdateLayerText. Subclasses supply the drawing and the colour key.
 */
#include "game/cards/view/CardIconStrip.h"

#include "engine/core/Lists.h"
#include "engine/scene/SceneObject.h"
#include "game/cards/CardUtils.h"
#include "game/cards/skill/CardBuff.h"
#include "game/cards/view/CardFace.h"

void CardIconStrip::Clear() {
    Object()->DestroyChildren();
    icons_.clear();
}

void CardIconStrip::UpdateView(const std::vector<Shared<CardSkillBase>>& skills) {
    Clear();
    for (const auto& skill : skills) {
        if (skill->ShouldHideICon()) continue;
        // The count of icons made so far is the index, so a hidden skill leaves no gap.
        const auto icon = CreateIcon(skill->Icon(), CardFace::IconPosition(Count(icons_)));
        icon->name = skill->SkillSO->name;
        icons_[skill] = icon;
        // A rebuild has no old value to compare with, so the key is a fixed 1.
        if (const auto buff = std::dynamic_pointer_cast<CardBuff>(skill)) UpdateText(icon, *buff, 1);
    }
}

void CardIconStrip::UpdateLayerText(CardBuff& buff, int oldVal, int newVal) {
    // From 5 layers to 3 the key is -2 on a canvas and 3 on the table. The label prints
    // buff.Layer(), so the buff must already hold its new count.
    if (const auto icon = icons_.GetOr(Ref<CardSkillBase>(&buff))) UpdateText(icon, buff, ColorKey(oldVal, newVal));
}

void CardIconStrip::UpdateText(const Ref<SceneObject>& icon, const CardBuff& buff, int colorKey) {
    if (buff.IsOverlapable()) ShowLayers(icon, std::to_string(buff.Layer()), CardUtils::GetBuffColor(buff, colorKey));
}
