// A picture file, as the game decodes a shipped, imported or painted one.

#include "engine/render/Image.h"
#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    FuzzGame::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem;
    const auto image = Image::Decode({data, size}, &problem);
    // What is refused says why; what is taken has pixels, and no side longer than the game takes.
    if (!image && problem.empty()) __builtin_trap();
    if (image && (image->IsEmpty() || image->Width() > Image::kMaxSide || image->Height() > Image::kMaxSide))
        __builtin_trap();
    return 0;
}
