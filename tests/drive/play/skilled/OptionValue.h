#pragma once
// What an option promises, judged by the words of the glossary that its text uses.

#include <string>

class PlayerData;

// What one coin is worth, on the scale of CardValue.
constexpr float kCoinWorth = 0.06f;

// On the scale of CardValue; 0 for walking away.
float OptionValue(const std::string& text, const PlayerData& player);
