/*
 * Parses the text of an enumerator list into names and values, which both Find() overloads then
 * search in order. The table keeps views, so the type name must outlive it, as the literals from
 * NAMED_ENUM do.
 */
#include "engine/core/Enum.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Strings.h"

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : typeName_(typeName) {
    int next = 0;
    for (const std::string_view entry : Split(declaration, ',')) {
        const std::size_t equals = entry.find('=');
        const std::string_view name = Trim(entry.substr(0, equals));
        // An empty entry, such as one after a trailing comma, uses up no number.
        if (name.empty()) continue;
        if (equals != std::string_view::npos) {
            const auto value = ParseInt(entry.substr(equals + 1));
            if (!value) throw std::logic_error(fmt::format("{}: the value of {} is no number", typeName, name));
            next = *value;
        }
        // Counts on from the last value, as C++ does: "A, B = 5, C" gives 0, 5, 6.
        members_.push_back({name, next++});
    }
}

const EnumTable::Member* EnumTable::Find(int value) const {
    // Where two members share a value, the one declared first is found.
    const auto found = std::ranges::find(members_, value, &Member::value);
    return found == members_.end() ? nullptr : &*found;
}

const EnumTable::Member* EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(members_, name, &Member::name);
    return found == members_.end() ? nullptr : &*found;
}
