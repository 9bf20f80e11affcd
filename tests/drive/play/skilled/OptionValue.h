#pragma once
// What an option promises, judged by the words of the glossary that its text uses.

#include <string>

class PlayerData;

// On the scale of CardValue; 0 for walking away.
float OptionValue(const std::string& text, const PlayerData& player);
