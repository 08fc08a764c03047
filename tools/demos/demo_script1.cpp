/*
 * Looks components up by class name, at Start and on each later call of GetComponentList, filling
 * `current` from the single lookup and `list` from the full one.
 */
#include "tools/demos/demo_script1.h"

#include "engine/core/reflection.h"
#include "framework/ui/extensity_method_library.h"

ENGINE_REGISTER(DemoScript1)
void DemoScript1::Reflect(engine::TypeBuilder<DemoScript1>& t) {
    t.Field("targetTypeName", &DemoScript1::targetTypeName)
        .Field("includeInactive", &DemoScript1::includeInactive)
        .Method("GetComponentList", &DemoScript1::GetComponentList);
}

void DemoScript1::GetComponentList() {
    using ExtensityMethodLibrary::ExtensityMethod;
    current = ExtensityMethod::GetComponentInChildren(gameObject, targetTypeName, includeInactive);
    // Emptied first, so a repeated call replaces the earlier results.
    list.clear();
    for (auto* found : ExtensityMethod::GetComponentsInChildren(gameObject, targetTypeName, includeInactive))
        list.push_back(found);
}
