/*
 * Keeps object templates ordered by name for lookup, and copies one object's place in the
 * hierarchy and its transform to another. CopyTransformInfo is static and takes its choices as
 * arguments, so it does not read the component's own settings.
 */
#include "tools/authoring/scene_object_template_list.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/extensity_method_library.h"

ENGINE_REGISTER(SceneObjectTemplateList)
void SceneObjectTemplateList::Reflect(engine::TypeBuilder<SceneObjectTemplateList>& t) {
    t.Field("templates", &SceneObjectTemplateList::templates).Method("SortTemplateList", &SceneObjectTemplateList::SortTemplateList);
}

void SceneObjectTemplateList::SortTemplateList() {
    using ExtensityMethodLibrary::ExtensityMethod;
    // Missing entries must go first, because the duplicate check below reads the name of every
    // entry without testing it.
    ExtensityMethod::ClearNullItem(templates);
    std::vector<engine::GameObject*> plain;
    for (auto& each : templates) plain.push_back(each.Get());
    ExtensityMethod::SortByName(plain, false);
    templates.assign(plain.begin(), plain.end());
    // Sorting has put equal names side by side, so comparing neighbours is enough; three equal
    // names log two conflicts. Conflicts are reported and the entries stay in the list.
    for (size_t i = 1; i < templates.size(); ++i) {
        if (templates[i]->Name() != templates[i - 1]->Name()) continue;
        engine::Log::Error(gameObject->Name() + "Error name Conflict with element index " + std::to_string(i - 1) + " and " +
                               std::to_string(i),
                           this);
    }
}

// Scans the whole list from the back, so it does not depend on the sort, and tests each entry
// because the list may still hold missing ones.
engine::GameObject* SceneObjectTemplateList::GetTemplate(const std::string& name) const {
    for (auto it = templates.rbegin(); it != templates.rend(); ++it)
        if (*it && (*it)->Name() == name) return it->Get();
    return nullptr;
}

ENGINE_REGISTER(SceneObjectTemplateReplace)
void SceneObjectTemplateReplace::Reflect(engine::TypeBuilder<SceneObjectTemplateReplace>& t) {
    t.Field("targetTemplate", &SceneObjectTemplateReplace::targetTemplate)
        .Field("templateList", &SceneObjectTemplateReplace::templateList)
        .Field("useTemplateName", &SceneObjectTemplateReplace::useTemplateName)
        .Field("ignoreLocalScale", &SceneObjectTemplateReplace::ignoreLocalScale);
}

void SceneObjectTemplateReplace::CopyTransformInfo(engine::GameObject* source, engine::GameObject* target,
                                                   bool useTemplateName, bool ignoreLocalScale) {
    if (!source || !target) return;
    if (!useTemplateName) target->SetName(source->Name());
    // Read before the target is moved to its new parent, so that ignoreLocalScale can put back the
    // scale it came with.
    engine::Vector3 ownScale = target->transform->LocalScale();
    // The parent comes first: the sibling index and the local values copied below only mean the
    // same thing for both objects under the same parent.
    target->transform->SetParent(source->transform->Parent(), false);
    target->transform->SetSiblingIndex(source->transform->GetSiblingIndex());
    auto* from = source->GetComponent<engine::RectTransform>();
    auto* to = target->GetComponent<engine::RectTransform>();
    if (from && to) {
        // Pivot and anchors are set first, since the offsets, size and anchored position that
        // follow are measured against them.
        to->pivot = from->pivot;
        to->anchorMin = from->anchorMin;
        to->anchorMax = from->anchorMax;
        to->SetOffsetMin(from->OffsetMin());
        to->SetOffsetMax(from->OffsetMax());
        to->sizeDelta = from->sizeDelta;
        to->anchoredPosition = from->anchoredPosition;
    } else {
        // Used when either object lacks a RectTransform, as there is then no pair of layouts to
        // copy between.
        target->transform->SetLocalPosition(source->transform->LocalPosition());
    }
    target->transform->SetLocalRotation(source->transform->LocalRotation());
    target->transform->SetLocalScale(ignoreLocalScale ? ownScale : source->transform->LocalScale());
}
