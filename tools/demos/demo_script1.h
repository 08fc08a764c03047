#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// Finds components of a class named in the scene under its object, through the extension helpers.
class DemoScript1 : public engine::Behaviour {
    ENGINE_COMPONENT(DemoScript1, engine::Behaviour)
public:
    std::string targetTypeName;
    bool includeInactive = false;
    engine::Ref<engine::Component> current;
    std::vector<engine::Ref<engine::Component>> list;

    void GetComponentList();
    void Start() override { GetComponentList(); }
};
