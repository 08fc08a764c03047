#pragma once
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/math/math.h"
#include "levels/easy_template_string_data.h"

// One stored object of a data-driven tree: its template, local pose, depth and node settings.
// Records are stored depth-first, parents before their children.
struct EasyTemplateNodeData {
    std::string name;
    engine::Vector3 position;
    engine::Vector3 angle;  // local Euler angles, degrees
    engine::Vector3 scale = engine::Vector3::One();
    int depth = 0;
    // Stored under the key "template", which C++ keeps as a keyword.
    engine::Ref<engine::GameObject> template_;
    std::vector<EasyTemplateStringData> exData;
    bool isFirsrOfChild = false;

    static void Reflect(engine::RecordBuilder<EasyTemplateNodeData>& b) {
        b.Field("name", &EasyTemplateNodeData::name)
            .Field("position", &EasyTemplateNodeData::position)
            .Field("angle", &EasyTemplateNodeData::angle)
            .Field("scale", &EasyTemplateNodeData::scale)
            .Field("depth", &EasyTemplateNodeData::depth)
            .Field("template", &EasyTemplateNodeData::template_)
            .Field("exData", &EasyTemplateNodeData::exData)
            .Field("isFirsrOfChild", &EasyTemplateNodeData::isFirsrOfChild);
    }
};

// The authoring-time tree form of the same data.
struct EasyTemplateNodeDataTree {
    std::string name;
    engine::Vector3 position;
    engine::Vector3 angle;
    engine::Vector3 scale = engine::Vector3::One();
    engine::Ref<engine::GameObject> template_;
    std::vector<EasyTemplateStringData> exData;
    std::vector<EasyTemplateNodeDataTree> list;
};
