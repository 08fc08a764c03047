#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "levels/easy_template_string_data.h"
#include "levels/ex_data_fields.h"
#include "levels/ex_data_text.h"

// Base of the mission nodes and side-task detectors: their settings travel with level content as
// (Name, type, value) texts, so one node template serves many levels with different settings.
// Subclasses register their restorable fields with ExDataField (levels/ex_data_fields.h).
class EasyTemplateExData : public engine::Behaviour {
    ENGINE_COMPONENT(EasyTemplateExData, engine::Behaviour)
public:
    template <typename T>
    using ParseMethod = std::function<std::optional<T>(const std::string&)>;

    std::vector<EasyTemplateStringData> dataList;

    // Captures the settings into dataList; subclasses call the base first, then register theirs.
    virtual void GetExData();
    // Writes triples into the fields of the same names; a missing field or a failed value is
    // logged and skipped, never stopping the rest of the list.
    virtual void SetExData(const std::vector<EasyTemplateStringData>& list);

    template <typename T>
    void RegisterValue(const T& value, const std::string& name) {
        dataList.push_back({name, ExDataType<T>::Name(), ExDataType<T>::Text(value)});
    }
    template <typename T>
    void RegisterListValue(const std::vector<T>& list, const std::string& name) {
        dataList.push_back({name, "List." + ExDataType<T>::Name(), ListToString(list)});
    }

    template <typename T>
    static std::string ListToString(const std::vector<T>& list) {
        return ListToText(list);
    }
    // None when a piece does not parse.
    template <typename T>
    static std::optional<std::vector<T>> StringToList(const std::string& text, ParseMethod<T> parse) {
        return ListFromText<T>(text, parse);
    }

    // A member of an enumeration by its name (or number); the default member, and a logged
    // "Parse Error:", when the text names none.
    template <typename T>
    T GetEnumValue(const std::string& text) {
        for (auto& [memberName, member] : ExDataType<T>::Members())
            if (memberName == text) return member;
        if (auto number = ex_data_text::ParseInt(text)) return static_cast<T>(*number);
        LogEnumParseError(text);
        return T{};
    }

private:
    void LogEnumParseError(const std::string& text) const;
};
