/*
 * Builds child objects from the flat nodeList and flattens an arranged hierarchy into that list.
 * Depth links the two forms: capture writes a tree of nodes, then lists it parents first, and the
 * build relies on that order to find each record's parent. Both directions pass node settings
 * through EasyTemplateExData when an object carries one.
 */
#include "levels/easy_template_node.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "levels/easy_template_ex_data.h"

ENGINE_REGISTER(EasyTemplateNode)
void EasyTemplateNode::Reflect(engine::TypeBuilder<EasyTemplateNode>& t) {
    t.Field("assetName", &EasyTemplateNode::assetName)
        .Field("tag1", &EasyTemplateNode::tag1)
        .Field("tag2", &EasyTemplateNode::tag2)
        .Field("tag3", &EasyTemplateNode::tag3)
        .Field("CreatBySelf", &EasyTemplateNode::CreatBySelf)
        .Field("AutoCreat", &EasyTemplateNode::AutoCreat)
        .Field("nodeList", &EasyTemplateNode::nodeList)
        .Method("LoadAsset", &EasyTemplateNode::LoadAsset)
        .Method("CleanNodes", &EasyTemplateNode::CleanNodes)
        .Method("GetNowData", &EasyTemplateNode::GetNowData)
        .Method("FreashAssetName", &EasyTemplateNode::FreashAssetName);
}

void EasyTemplateNode::Start() {
    if (AutoCreat) LoadAsset();
}

void EasyTemplateNode::CleanNodes() {
    // Only direct children that carry an EasyTemplateNode are destroyed; other children stay.
    for (engine::Transform* child : transform->Children())
        if (child->gameObject->GetComponent<EasyTemplateNode>()) engine::Destroy(child->gameObject);
}

void EasyTemplateNode::LoadAsset() {
    CleanNodes();
    // parents[d] is the transform that a record of depth d hangs from, with this object at 0. For
    // depths 0, 1, 1, 0 named A, B, C, D, the list grows to {this, A, B}, becomes {this, A, C} and
    // ends as {this, D}, so B and C both land under A.
    std::vector<engine::Transform*> parents{transform};
    for (size_t i = 0; i < nodeList.size(); ++i) {
        const EasyTemplateNodeData& record = nodeList[i];
        int depth = record.depth;
        std::string skipped;
        // Right after a record of depth 0 the list has two entries, so depth 1 is the deepest
        // allowed and a jump to 2 is skipped.
        if (depth < 0 || depth >= static_cast<int>(parents.size()))
            skipped = "its depth " + std::to_string(depth) + " has no parent";
        else if (record.template_ == nullptr)
            skipped = "it has no template";
        if (!skipped.empty()) {
            engine::Log::Error(gameObject->Name() + ": node record " + std::to_string(i) + " (" + record.name +
                                   ") skipped: " + skipped,
                               gameObject);
            // Whatever was stored beneath the skipped record has no parent now.
            if (depth >= 0 && depth + 1 < static_cast<int>(parents.size())) parents.resize(depth + 1);
            continue;
        }
        engine::GameObject* instance = engine::Instantiate(record.template_.Get(), parents[depth], true);
        if (!instance) continue;
        engine::Transform* placed = instance->transform;
        // The stored pose is relative to the parent, so it is written through the local setters.
        placed->SetLocalPosition(record.position);
        placed->SetLocalEulerAngles(record.angle);
        placed->SetLocalScale(record.scale);
        if (auto* exData = instance->GetComponent<EasyTemplateExData>()) exData->SetExData(record.exData);
        // Deeper entries belonged to earlier siblings; a later record may only go one level below this one.
        parents.resize(depth + 1);
        parents.push_back(placed);
    }
}

void EasyTemplateNode::ReadFromTransfrom(engine::Transform* object, EasyTemplateNodeDataTree& node) {
    for (engine::Transform* child : object->Children()) {
        auto* childNode = child->gameObject->GetComponent<EasyTemplateNode>();
        // A child without the component is left out together with everything beneath it.
        if (!childNode) continue;
        EasyTemplateNodeDataTree captured;
        captured.name = childNode->assetName;
        captured.position = child->LocalPosition();
        captured.angle = child->LocalEulerAngles();
        captured.scale = child->LocalScale();
        if (auto* exData = child->gameObject->GetComponent<EasyTemplateExData>()) {
            // GetExData refills dataList from the current fields, so it must run before the copy
            // is taken.
            exData->GetExData();
            captured.exData = exData->dataList;
        }
        // A node with CreatBySelf is recorded itself, but its children are not.
        if (!childNode->CreatBySelf) ReadFromTransfrom(child, captured);
        node.list.push_back(std::move(captured));
    }
}

// The local root only collects the children and gets no record, so its list starts at depth 0.
// nodeList is cleared first because the flattening appends to it.
void EasyTemplateNode::GetNowData() {
    EasyTemplateNodeDataTree root;
    ReadFromTransfrom(transform, root);
    nodeList.clear();
    TreeDataToUseData(root.list, 0);
}

// Writes each node before its children: A with child B, followed by sibling C, becomes A at 0, B
// at 1, C at 0, and A and B are marked as first children.
void EasyTemplateNode::TreeDataToUseData(const std::vector<EasyTemplateNodeDataTree>& tree, int depth) {
    for (size_t i = 0; i < tree.size(); ++i) {
        const EasyTemplateNodeDataTree& node = tree[i];
        EasyTemplateNodeData record;
        record.name = node.name;
        record.position = node.position;
        record.angle = node.angle;
        record.scale = node.scale;
        record.depth = depth;
        record.template_ = node.template_;
        record.exData = node.exData;
        record.isFirsrOfChild = i == 0;
        nodeList.push_back(std::move(record));
        TreeDataToUseData(node.list, depth + 1);
    }
}

// A parent's capture stores assetName, not the object's name, so call this after a rename and
// before that capture.
void EasyTemplateNode::FreashAssetName() { assetName = gameObject->Name(); }
