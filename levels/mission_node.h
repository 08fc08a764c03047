#pragma once
#include <string>
#include <utility>
#include <vector>

#include "levels/easy_template_ex_data.h"

// Base of every mission node. A level's mission is a tree of objects, one node each: a node starts,
// does its work, completes, and by completing starts a sibling (or completes its parent).
class MissionNode : public EasyTemplateExData {
    ENGINE_COMPONENT(MissionNode, EasyTemplateExData)
public:
    enum class JumpType { NEXT = 0, BACK = 1, JUMP = 2 };

    bool isParent = false;
    bool isParallel = false;
    bool isAutoComplete = false;
    bool isCompleteParent = false;
    std::string nodeName;
    bool isActive = false;
    bool useJump = true;
    JumpType jumpType = JumpType::NEXT;
    int JumpTo = 0;

    void GetExData() override;
    void SetExData(const std::vector<EasyTemplateStringData>& list) override;

    virtual void MissionInit();
    virtual void MissionStart();
    virtual void MissionComplete();
    void MissionJump();

    void Start() override;

protected:
    // Starts the node on `child` when it carries one.
    static void StartNodeOn(engine::Transform* child);

private:
    // Chaining is synchronous, so content whose nodes complete at once in a loop (a BACK step onto
    // a node that jumps forward again) would recurse without end; past this depth a start is refused.
    static constexpr int kMaxChainDepth = 512;
    static inline int chainDepth = 0;
};

template <>
struct ExDataType<MissionNode::JumpType> {
    static std::string Name() { return "MissionNode+JumpType"; }
    static const std::vector<std::pair<std::string, MissionNode::JumpType>>& Members() {
        static const std::vector<std::pair<std::string, MissionNode::JumpType>> members = {
            {"NEXT", MissionNode::JumpType::NEXT}, {"BACK", MissionNode::JumpType::BACK}, {"JUMP", MissionNode::JumpType::JUMP}};
        return members;
    }
    static std::string Text(MissionNode::JumpType v) {
        for (auto& [name, member] : Members())
            if (member == v) return name;
        return std::to_string(static_cast<int>(v));
    }
};
