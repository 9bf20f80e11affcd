/*
 * Swaps a skill name in square brackets for that skill's icon. The mark is looked for in the text
 * without its tags, but the swap is made in the tagged text, so the other tags survive.
 */
#include "game/card_ui/description/InlineImageText.h"

#include <optional>

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/card_ui/description/RichTextUtils.h"
#include "game/services/definitions/ConfigLoader.h"

namespace {

// The name in the first "[name]" mark that has one: an empty "[]" is passed over.
std::optional<std::string> FirstMarkedName(const std::string& text) {
    for (auto open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
        const auto close = text.find(']', open + 1);
        if (close == std::string::npos) break;
        // For "[][Fire]" the first pair has close at open + 1 and is skipped; the second gives
        // substr(3, 4), "Fire".
        if (close > open + 1) return text.substr(open + 1, close - open - 1);
    }
    return std::nullopt;
}

} // namespace

Shared<Sprite> InlineImageText::GetSpriteByName(const std::string& name) {
    const auto skill = ConfigLoader::SkillSODic.GetOr(name);
    return skill ? Sprite::Find(skill->Icon) : nullptr;
}

void InlineImageText::UpdateInlineImages() {
    // The flag is set before any work, so the call from Start does nothing after an earlier one.
    if (std::exchange(done_, true)) return;
    const auto label = Object()->Get<Text>();
    const auto name = FirstMarkedName(RichTextUtils::StripRichText(label->GetText()));
    if (!name) return;
    const auto icon = GetSpriteByName(*name);
    const std::string picture = icon ? "<size=135%><sprite=" + icon->name + "></size> " : "";
    label->SetText(ReplaceAll(label->GetText(), "[" + *name + "]", picture));
}
