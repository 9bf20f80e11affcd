#pragma once
// The colour table of description texts, which owns the look of each tag.

#include <vector>

#include "engine/assets/Definition.h"
#include "engine/core/Color.h"
#include "engine/core/OrderedMap.h"

struct RichTextSetting {
    void Fields(JsonRecord& json);

    Color color;
    // Further rich-text tags to wrap the text in.
    std::vector<std::string> additionalMark;
};

struct StrColorSettingSO : Definition {
    static constexpr const char* kAssetName = "StrColorSetting";

    void Fields(JsonRecord& json) override;

    OrderedMap<std::string, RichTextSetting> replaceColorDic;
};
