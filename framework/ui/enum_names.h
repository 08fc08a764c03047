#pragma once
#include <string>
#include <utility>
#include <vector>

// The names of an enumeration's values in declaration order, for controls that list an
// enumeration as texts (the drop-down). An enumeration opts in by specialising it:
//
//   template <> struct EnumNames<Weather> {
//       static const char* TypeName() { return "Weather"; }
//       static const std::vector<std::pair<Weather, std::string>>& Entries();
//   };
template <typename E>
struct EnumNames;

template <typename E>
const std::string* NameOfEnumValue(E value) {
    for (const auto& entry : EnumNames<E>::Entries())
        if (entry.first == value) return &entry.second;
    return nullptr;
}
