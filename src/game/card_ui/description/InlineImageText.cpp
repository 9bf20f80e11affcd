#include "game/card_ui/description/InlineImageText.h"

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/card_ui/description/RichTextUtils.h"
#include "game/services/definitions/ConfigLoader.h"

Shared<Sprite> InlineImageText::GetSpriteByName(const std::string& name) {
    const auto skill = ConfigLoader::SkillSODic.GetOr(name);
    return skill ? Sprite::Find(skill->Icon) : nullptr;
}

void InlineImageText::UpdateInlineImages() {
    if (std::exchange(done_, true)) return;
    const auto label = Object()->Get<Text>();
    const std::string plain = RichTextUtils::StripRichText(label->GetText());
    const auto open = plain.find('[');
    const auto close = plain.find(']', open);
    if (close == std::string::npos || close == open + 1) return;
    const std::string name = plain.substr(open + 1, close - open - 1);
    const auto icon = GetSpriteByName(name);
    const std::string picture = icon ? "<size=135%><sprite=" + icon->name + "></size> " : "";
    label->SetText(ReplaceAll(label->GetText(), "[" + name + "]", picture));
}
