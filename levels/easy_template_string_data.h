#pragma once
#include <string>

#include "engine/core/reflection.h"

// One setting of a data-driven component as text: the field it sets, its type tag and its value.
struct EasyTemplateStringData {
    std::string Name;
    std::string type;
    std::string value;

    std::string ToString() const { return "(" + Name + "," + type + ", " + value + ")"; }

    static void Reflect(engine::RecordBuilder<EasyTemplateStringData>& b) {
        b.Field("Name", &EasyTemplateStringData::Name)
            .Field("type", &EasyTemplateStringData::type)
            .Field("value", &EasyTemplateStringData::value);
    }
};
