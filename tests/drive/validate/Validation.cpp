#include "drive/validate/Validation.h"

bool Validation::Try(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Add(error.what());
        return false;
    }
}

// A broken definition fails everything that refers to it with the same words.
void Validation::Add(std::string problem) {
    if (!Contains(problems_, problem)) problems_.push_back(std::move(problem));
}
