#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// Stored object templates kept sorted by name, found by name.
class SceneObjectTemplateList : public engine::Behaviour {
    ENGINE_COMPONENT(SceneObjectTemplateList, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::GameObject>> templates;

    // Drops missing entries, sorts by name and logs each pair of equal names.
    void SortTemplateList();
    // The last template of that exact name; none without one.
    engine::GameObject* GetTemplate(const std::string& name) const;
};

// Settings for replacing a scene object by a template's copy, and the placement copy itself.
class SceneObjectTemplateReplace : public engine::Behaviour {
    ENGINE_COMPONENT(SceneObjectTemplateReplace, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> targetTemplate;
    engine::Ref<SceneObjectTemplateList> templateList;
    bool useTemplateName = false;
    bool ignoreLocalScale = false;

    static void CopyTransformInfo(engine::GameObject* source, engine::GameObject* target, bool useTemplateName,
                                  bool ignoreLocalScale);
};
