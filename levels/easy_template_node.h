#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "levels/easy_template_node_data.h"

// Builds a tree of objects from a flat list of stored records (templates, poses, depths and node
// settings), and captures an arranged tree back into such a list while authoring.
class EasyTemplateNode : public engine::Behaviour {
    ENGINE_COMPONENT(EasyTemplateNode, engine::Behaviour)
public:
    std::string assetName;
    std::string tag1;
    std::string tag2;
    std::string tag3;
    bool CreatBySelf = false;
    bool AutoCreat = false;
    std::vector<EasyTemplateNodeData> nodeList;

    void Start() override;

    // Replaces the built children with a fresh build of nodeList. A record whose depth has no parent
    // or that has no template is logged and skipped together with the records beneath it.
    void LoadAsset();
    void CleanNodes();
    void GetNowData();
    void ReadFromTransfrom(engine::Transform* object, EasyTemplateNodeDataTree& node);
    void TreeDataToUseData(const std::vector<EasyTemplateNodeDataTree>& tree, int depth);
    void FreashAssetName();
};
