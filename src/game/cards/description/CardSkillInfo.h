#pragma once
// The finished description of one skill or usage, built anew whenever it is asked for. It owns the cards and the
// records that its text refers to.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/cards/CardsFwd.h"

struct CustomAttribute;
struct CardUsageSO;

class CardSkillInfo {
public:
    // Answers the value of a {token}, or nothing.
    using TokenResolver = std::function<std::optional<std::string>(const std::string&)>;

    // A skill that is reached again while its own description is being expanded gives only its name.
    explicit CardSkillInfo(const CardSkillSO& soData, std::optional<int> counter = std::nullopt,
                           const TokenResolver& runtimeTokenResolver = nullptr);
    explicit CardSkillInfo(const CardUsageSO& soData);

    // Fills each {word} from the resolver, else from the attributes; an unknown one stays as written.
    static std::string ParseAttribute(const CustomAttribute& attributes, const std::string& input,
                                      const TokenResolver& runtimeTokenResolver = nullptr);

    const std::string& SourceName() const { return soName; }
    std::string GetSkillName(bool isRichText) const;
    std::string GetRichTextName() const;
    const std::string& GetDescription() const { return Description; }
    // "[soName]", the name, a line break and the description.
    std::string ToString() const;

    // The skill's asset; empty for a usage.
    std::string soName;
    int Priority = 0;
    // The tag that colours the name.
    std::string NameColorMark = "skillName";
    std::string SkillName;
    std::string Description;
    std::optional<int> Counter;
    bool IsMergeable = false;
    std::vector<Shared<Card>> ReferencedCards;
    std::vector<Shared<CardSkillInfo>> subInfos;

private:
    void SetNameColorMask(const CardSkillSO& soData);
    std::string ExpandReferences(const std::string& text);
};

// Whatever gives such a record.
class ICardSkillInfo {
public:
    // None when it has nothing to say.
    virtual Shared<CardSkillInfo> GetCardSkillInfo() = 0;

protected:
    ~ICardSkillInfo() = default;
};
