#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/flag_list_codec.h"
#include "engine/core/reflection.h"
#include "levels/easy_template_string_data.h"
#include "levels/ex_data_text.h"

class EasyTemplateExData;

// The typed side of the fields that extra-data triples may set. The engine's reflection knows a
// field by name but not its value type, and a triple must be refused when its tag does not match the
// field's type, so every field a data-driven component wants restorable is registered here too:
//
//   ExDataField(t, "isParent", &MissionNode::isParent);   // instead of t.Field(...)
//
// A field registered only with t.Field is still found by name, but a triple for it is a failed value.
class ExDataFields {
public:
    using Assign = std::function<bool(EasyTemplateExData& target, const EasyTemplateStringData& data)>;
    using Matches = std::function<bool(EasyTemplateExData& target)>;

    static void Add(const std::string& name, Matches matches, Assign assign);
    // Writes the triple's value into the field of that name; false when the field is not typed here,
    // the tag does not match its type or the value does not parse (the field is then unchanged).
    static bool Set(EasyTemplateExData& target, const EasyTemplateStringData& data);
};

template <typename T>
struct IsExDataList : std::false_type {};
template <typename E>
struct IsExDataList<std::vector<E>>
    : std::bool_constant<std::is_same_v<E, bool> || std::is_same_v<E, int> || std::is_same_v<E, float>> {};

template <typename F>
constexpr bool kIsExDataScalar = std::is_same_v<F, bool> || std::is_same_v<F, int> || std::is_same_v<F, float> ||
                                 std::is_same_v<F, std::string>;

template <typename T, typename C, typename F>
engine::TypeBuilder<T>& ExDataField(engine::TypeBuilder<T>& t, const char* name, F C::*member) {
    static_assert(std::is_base_of_v<EasyTemplateExData, T>);
    t.Field(name, member);
    auto matches = [](EasyTemplateExData& target) { return dynamic_cast<T*>(&target) != nullptr; };
    auto assign = [member](EasyTemplateExData& target, const EasyTemplateStringData& data) -> bool {
        F& field = static_cast<T&>(target).*member;
        if constexpr (kIsExDataScalar<F>) {
            if (data.type != ExDataType<F>::Name()) return false;
            auto parsed = ExDataType<F>::Parse(data.value);
            if (!parsed) return false;
            field = *parsed;
            return true;
        } else if constexpr (IsExDataList<F>::value) {
            using E = typename F::value_type;
            if (data.type != "List." + ExDataType<E>::Name()) return false;
            auto parsed = ListFromText<E>(data.value);
            if (!parsed) return false;
            field = std::move(*parsed);
            return true;
        } else {
            // Enumerations and other types are read by the class that owns them.
            return false;
        }
    };
    ExDataFields::Add(name, matches, assign);
    return t;
}
