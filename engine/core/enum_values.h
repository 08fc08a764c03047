#pragma once
// Tells whether a number read from content is a value of an enum type, without a list of its
// values: the compiler names an enumerator in a template's signature, and prints any other value
// as a cast. Values from kLowest to kHighest are probed; enum types here are scoped, so every int
// converts to them without undefined behaviour. A flags enum (its values combined with |)
// specialises IsFlagsEnum and takes any combination of its named bits.
#include <array>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

template <typename E>
struct IsFlagsEnum : std::false_type {};

namespace detail {

constexpr int kLowestEnumProbe = -8;
constexpr int kHighestEnumProbe = 127;

template <auto V>
constexpr bool IsNamedEnumerator() {
    std::string_view signature = __PRETTY_FUNCTION__;
    auto at = signature.rfind("V = ");
    if (at == std::string_view::npos || at + 4 >= signature.size()) return false;
    char first = signature[at + 4];
    return first != '(' && first != '-' && (first < '0' || first > '9');
}

template <typename E, int... I>
constexpr std::array<bool, sizeof...(I)> NamedEnumeratorTable(std::integer_sequence<int, I...>) {
    return {IsNamedEnumerator<static_cast<E>(I + kLowestEnumProbe)>()...};
}

template <typename E>
constexpr auto kNamedEnumerators = NamedEnumeratorTable<E>(
    std::make_integer_sequence<int, kHighestEnumProbe - kLowestEnumProbe + 1>{});

}  // namespace detail

template <typename E>
constexpr bool IsEnumValue(long long value) {
    static_assert(!std::is_convertible_v<E, std::underlying_type_t<E>> || IsFlagsEnum<E>::value,
                  "content enums are scoped");
    const auto& named = detail::kNamedEnumerators<E>;
    if constexpr (IsFlagsEnum<E>::value) {
        long long bits = 0;
        for (int i = 0; i < static_cast<int>(named.size()); ++i)
            if (named[i] && i + detail::kLowestEnumProbe >= 0) bits |= i + detail::kLowestEnumProbe;
        return value >= 0 && (value & ~bits) == 0;
    }
    if (value < detail::kLowestEnumProbe || value > detail::kHighestEnumProbe) return false;
    return named[static_cast<size_t>(value - detail::kLowestEnumProbe)];
}

}  // namespace engine
