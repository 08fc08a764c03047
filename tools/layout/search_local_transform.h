#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// Re-binds transform references that point outside its object to the objects at the same relative
// paths inside it (with name parts swapped by old/new pairs, Left for Right say).
class SearchLocalTransform : public engine::Behaviour {
    ENGINE_COMPONENT(SearchLocalTransform, engine::Behaviour)
public:
    bool trackActiveValue = false;
    std::vector<engine::Ref<engine::Transform>> targetList;
    std::vector<std::string> childPathList;
    std::vector<std::string> oldStrings;
    std::vector<std::string> newStrings;

    void FreshPathList();
    // Slash-separated path of `childNode` below `parentNode`; empty when it is not below it.
    static std::string GetChildPath(const engine::Transform* parentNode, const engine::Transform* childNode);
    void SearchLocal() { CheckItemPath(false); }
    void SearchLocalAndKeepPosition() { CheckItemPath(true); }
    static bool CheckTransform(engine::Ref<engine::Transform>& target, std::string& path, engine::Transform* parent,
                               const std::vector<std::string>& oldStrings, const std::vector<std::string>& newStrings,
                               bool keepOldPositon, bool trackActiveValue);

private:
    void CheckItemPath(bool keepOldPositon);
};
