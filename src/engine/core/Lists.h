#pragma once
// The list questions that the rules ask all the time.

#include <algorithm>
#include <iterator>
#include <vector>

// The size as an int, the type of every count in the rules.
template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

// The position of the first equal item, or -1.
template <class List, class Item>
int IndexOf(const List& list, const Item& item) {
    const auto found = std::find(std::begin(list), std::end(list), item);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return IndexOf(list, item) >= 0;
}

template <class T, class Item>
bool RemoveFirst(std::vector<T>& list, const Item& item) {
    const int index = IndexOf(list, item);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

template <class T, class Test>
std::vector<T> Filtered(std::vector<T> list, Test keep) {
    std::erase_if(list, [&](const T& item) { return !keep(item); });
    return list;
}
