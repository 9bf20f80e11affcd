/*
 * Names a duplicate registration on stderr and ends the process with a failure code.
 */
#include "framework/registry/Registry.h"

#include <cstdio>
#include <cstdlib>

void RefuseSecondEntry(std::string_view name) {
    std::fprintf(stderr, "Two registrations share the name \"%.*s\": give one of them another name.\n",
                 static_cast<int>(name.size()), name.data());
    // _Exit need not flush open streams.
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}
