/*
 * Reads the colour table from JSON, each entry binding its colour and further marks.
 */
#include "game/services/definitions/StrColorSettingSO.h"

#include "engine/assets/JsonRecord.h"

void RichTextSetting::Fields(JsonRecord& json) {
    json("color", color);
    json("additionalMark", additionalMark);
}

void StrColorSettingSO::Fields(JsonRecord& json) { json("replaceColorDic", replaceColorDic); }
