/*
 * Applies stored text settings to a component's fields by name and clears the list that a capture
 * fills. Each setting passes a field lookup, a tag filter and the typed write in ExDataFields, and
 * a setting that drops out does not stop the ones after it.
 */
#include "levels/easy_template_ex_data.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(EasyTemplateExData)
void EasyTemplateExData::Reflect(engine::TypeBuilder<EasyTemplateExData>& t) {
    t.Field("dataList", &EasyTemplateExData::dataList);
}

// Clearing first keeps a repeated capture from adding the same settings twice.
void EasyTemplateExData::GetExData() { dataList.clear(); }

namespace {

// Lists of strings are not among the tags read here.
bool IsReadTag(const std::string& type) {
    return type == "System.Boolean" || type == "System.Single" || type == "System.Int32" || type == "System.String" ||
           type == "List.System.Boolean" || type == "List.System.Single" || type == "List.System.Int32";
}

}  // namespace

void EasyTemplateExData::SetExData(const std::vector<EasyTemplateStringData>& list) {
    const std::string& objectName = gameObject ? gameObject->Name() : Name();
    for (const auto& data : list) {
        const engine::TypeInfo* type = GetType();
        if (!type || !type->FindField(data.Name)) {
            engine::Log::Info(objectName + " didn't have a field :(" + data.Name + ")", gameObject);
            continue;
        }
        // Other tags, such as those of enumerations, are passed over without a log, as the class
        // that owns the field reads them.
        if (!IsReadTag(data.type)) continue;
        if (!ExDataFields::Set(*this, data))
            engine::Log::Error(objectName + " -> Field Name " + data.Name + " Set Value Error  -> type " + data.type +
                                   " ->value  " + data.value,
                               gameObject);
    }
}

void EasyTemplateExData::LogEnumParseError(const std::string& text) const {
    engine::Log::Error("Parse Error:Requested value '" + text + "' was not found.", gameObject);
}
