#pragma once
// The shaders that the game draws with, each a .frag file among the assets. The compiler checks them over the first
// frames that the game draws, so that one that is missing or damaged ends it before anyone can play, with one
// message; each is made into a program when first needed.

#include <array>

namespace Shaders {

inline constexpr const char* kBlur = "Shader/Blur";
inline constexpr const char* kGrayscale = "Shader/Hidden/UIRtGrayscale";
inline constexpr const char* kInkCover = "Shader/InkCover";
inline constexpr const char* kGlitch = "Shader/Glitch";
inline constexpr const char* kScreenSpasm = "Shader/Hidden/Brimm/ScreenSpasm";
inline constexpr const char* kTVSnow = "Shader/Hidden/Brimm/TVSnow";
inline constexpr const char* kInkWash = "Shader/InkWash";

inline constexpr std::array kAll{kBlur, kGrayscale, kInkCover, kGlitch, kScreenSpasm, kTVSnow, kInkWash};

} // namespace Shaders
