/*
 * Turns a key's name into its Key by walking runs of names, where a name's place in its run, added
 * to the run's first value, gives the key.
 */
#include "engine/input/Key.h"

#include <string>
#include <vector>

#include "engine/core/Strings.h"

namespace {

// Names of keys whose values follow each other, starting at `first`.
struct NameRun {
    Key first;
    std::string_view names;
};

// A run must follow the enumerators without a gap, since a name left out would shift all those
// after it.
constexpr NameRun kNameRuns[] = {
    {Key::A, "a b c d e f g h i j k l m n o p q r s t u v w x y z 1 2 3 4 5 6 7 8 9 0 enter esc"},
    {Key::Alpha1, "alpha1 alpha2 alpha3 alpha4 alpha5 alpha6 alpha7 alpha8 alpha9 alpha0"},
    {Key::Return, "return escape backspace tab space minus equals leftbracket rightbracket"},
    {Key::BackQuote, "backquote"},
    {Key::F1, "f1 f2 f3 f4 f5 f6 f7 f8 f9 f10 f11 f12"},
    {Key::Home, "home pageup delete end pagedown rightarrow leftarrow downarrow uparrow"},
    {Key::RightArrow, "right left down up"},
    {Key::KeypadEnter, "keypadenter"},
    {Key::LeftControl, "leftcontrol leftshift leftalt"},
    {Key::RightControl, "rightcontrol rightshift rightalt"},
};

} // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    for (const NameRun& run : kNameRuns) {
        int value = static_cast<int>(run.first);
        for (const std::string_view known : Split(run.names, ' ')) {
            if (EqualsIgnoreCase(known, name)) return static_cast<Key>(value);
            // Unmatched names count too: "1" comes after 26 letters, so 4 + 26 = 30, which is
            // Alpha1.
            ++value;
        }
    }
    return std::nullopt;
}
