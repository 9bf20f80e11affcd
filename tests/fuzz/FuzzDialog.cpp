// A speaker's dialog file, read by the parser that fills the dialog table, and every line of it looked up.

#include "fuzz/FuzzGame.h"
#include "game/dialog/DialogDSLParser.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    FuzzGame::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const DialogTable table = DialogDSLParser::Parse({reinterpret_cast<const char*>(data), size});
    // Every line said is a piece of the text.
    for (const auto& [key, sequences] : table) {
        for (const auto& sequence : sequences) {
            for (const SpeakSentence& sentence : sequence->sequenceList) {
                if (sentence.content.size() > size) __builtin_trap();
            }
        }
    }
    return 0;
}
