#pragma once
// How often a file is opened while some work runs, by any thread of the process or another.

#include <functional>
#include <string>

int OpensOf(const std::string& file, const std::function<void()>& work);
