#pragma once
// Reads the dialog language, which docs/events-and-dialog.md describes. A line that does not fit is skipped, so a
// parse never fails.

#include <map>
#include <string_view>

#include "engine/core/Tracked.h"
#include "game/dialog/OponentSpeakSequence.h"

// The alternatives of each key, in text order.
using DialogTable = std::map<std::string, std::vector<Shared<OponentSpeakSequence>>>;

namespace DialogDSLParser {

DialogTable Parse(std::string_view text);
// `options` are the words that follow a header's key.
bool ParseFocusCameraOption(const std::vector<std::string_view>& options);

} // namespace DialogDSLParser
