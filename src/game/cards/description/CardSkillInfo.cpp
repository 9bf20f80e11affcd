/*
 * Builds the text of a skill or usage in two passes: references to other skills and cards are
 * expanded first, then the remaining tokens are filled with values. Expanding a reference can
 * build further records, so the names of the skills in progress are kept in one list shared by all
 * records. The finished parts are joined in ToString.
 */
#include "game/cards/description/CardSkillInfo.h"

#include "engine/core/Lists.h"
#include "engine/core/ScopeExit.h"
#include "game/card_ui/description/DescriberMessageUtils.h"
#include "game/cards/description/TextTokens.h"
#include "game/services/definitions/CardSkillSO.h"
#include "game/services/definitions/CardUsageSO.h"

namespace {

// Plain skills stay at 0, so tags sort after them and buffs last.
constexpr int kTagPriority = -1;
constexpr int kBuffPriority = -2;

// The assets whose descriptions are being expanded, the outermost first.
std::vector<std::string> expanding;

} // namespace

CardSkillInfo::CardSkillInfo(const CardSkillSO& soData, std::optional<int> counter,
                             const TokenResolver& runtimeTokenResolver)
    : soName(soData.name), SkillName(soData.SkillName), Counter(counter), IsMergeable(soData.IsMergeable) {
    SetNameColorMask(soData);
    // Ends circles. If A mentions B and B mentions A, the inner A stops here with its name and an
    // empty description, and B then drops it from its subInfos.
    if (Contains(expanding, soName)) return;
    expanding.push_back(soName);
    // Removes the name on every way out, an exception included; a name left behind would empty
    // that skill's later descriptions.
    const ScopeExit expanded([] { expanding.pop_back(); });
    // The suffix is added before expansion, so it is treated as if it stood in the asset's own
    // text.
    const std::string text = ExpandReferences(soData.SkillDescriptionFormat + (IsMergeable ? ",{Inherit}" : ""));
    Description = ParseAttribute(soData.Attribute, text, runtimeTokenResolver);
}

CardSkillInfo::CardSkillInfo(const CardUsageSO& soData) {
    Description = ParseAttribute(soData.Attribute, ExpandReferences(soData.DescriptionFormat));
}

// Returns the expanded text and, as it goes, fills subInfos and ReferencedCards.
std::string CardSkillInfo::ExpandReferences(const std::string& text) {
    auto result = DescriberMessageUtils::ParseDescriptionReference(text);
    subInfos =
        Filtered(std::move(result.SkillInfos), [](const auto& info) { return !Contains(expanding, info->soName); });
    ReferencedCards = std::move(result.Cards);
    return result.Description;
}

std::string CardSkillInfo::ParseAttribute(const CustomAttribute& attributes, const std::string& input,
                                          const TokenResolver& runtimeTokenResolver) {
    return ReplaceTokens(input, [&](const std::string& word) -> std::optional<std::string> {
        // The resolver comes first so that a live value wins: with 5 from the resolver and 3 in
        // the attributes, the text shows 5.
        if (auto answer = runtimeTokenResolver ? runtimeTokenResolver(word) : std::nullopt) return answer;
        if (attributes.HasAttribute(word)) return attributes.GetAttributeValue<std::string>(word);
        // With neither a live value nor an attribute, the text shows a word in place of a number.
        if (word == "layer") return "层数";
        return std::nullopt;
    });
}

void CardSkillInfo::SetNameColorMask(const CardSkillSO& soData) {
    // The buff test comes first, so an asset that is both buff and tag counts as a buff. One that
    // is neither keeps the default mark and priority.
    if (soData.IsBuff) {
        NameColorMark = "buff";
        Priority = kBuffPriority;
    } else if (soData.IsTagable) {
        NameColorMark = "action";
        Priority = kTagPriority;
    }
}

std::string CardSkillInfo::GetSkillName(bool isRichText) const {
    return isRichText ? GetRichTextName() : SkillName + (IsMergeable ? "*" : "");
}

std::string CardSkillInfo::GetRichTextName() const {
    // Tests for presence, not for zero, so a counter of 0 is shown. A mergeable Venom with counter
    // 2 reads "Venom* 2".
    const std::string counter = Counter ? fmt::format(" {}", *Counter) : "";
    return fmt::format("<size=125%><{0}>{1}{2}</{0}></size>", NameColorMark, GetSkillName(false), counter);
}

// A usage has neither asset nor skill name, so its text is the bare description.
std::string CardSkillInfo::ToString() const {
    const std::string mark = soName.empty() ? "" : "[" + soName + "]";
    const std::string head = SkillName.empty() ? "" : GetRichTextName() + "\n";
    return mark + head + Description;
}
