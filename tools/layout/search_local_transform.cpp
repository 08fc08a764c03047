/*
 * FreshPathList records where each target sits below this object; SearchLocal later uses those
 * paths to replace targets that lie elsewhere. Record while the targets are still inside, because
 * an outside target gets an empty path and can't be found again. The two lists are paired by index
 * and must stay equally long.
 */
#include "tools/layout/search_local_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/ui/extensity_method_library.h"

using ExtensityMethodLibrary::ExtensityMethod;

ENGINE_REGISTER(SearchLocalTransform)
void SearchLocalTransform::Reflect(engine::TypeBuilder<SearchLocalTransform>& t) {
    t.Field("trackActiveValue", &SearchLocalTransform::trackActiveValue)
        .Field("targetList", &SearchLocalTransform::targetList)
        .Field("childPathList", &SearchLocalTransform::childPathList)
        .Field("oldStrings", &SearchLocalTransform::oldStrings)
        .Field("newStrings", &SearchLocalTransform::newStrings)
        .Method("FreshPathList", &SearchLocalTransform::FreshPathList)
        .Method("SearchLocal", &SearchLocalTransform::SearchLocal)
        .Method("SearchLocalAndKeepPosition", &SearchLocalTransform::SearchLocalAndKeepPosition);
}

std::string SearchLocalTransform::GetChildPath(const engine::Transform* parentNode, const engine::Transform* childNode) {
    // The cut below relies on this check: only for a node under the parent does its path begin
    // with the parent's path.
    if (!childNode || !parentNode || childNode == parentNode || !ExtensityMethodLibrary::ExtensionMethod::HasChildNode(parentNode, childNode)) return {};
    const std::string parentPath = ExtensityMethod::GetPath(parentNode, true);
    const std::string childPath = ExtensityMethod::GetPath(childNode, true);
    // The extra 1 skips the slash: "Root/Arm/Hand" below "Root/Arm" gives "Hand".
    return childPath.substr(parentPath.size() + 1);
}

void SearchLocalTransform::FreshPathList() {
    childPathList.clear();
    for (const auto& target : targetList) childPathList.push_back(GetChildPath(transform, target.Get()));
}

void SearchLocalTransform::CheckItemPath(bool keepOldPositon) {
    if (childPathList.size() != targetList.size()) return engine::Log::Error("Error Path List Count", gameObject);
    for (size_t i = 0; i < targetList.size(); ++i) {
        // Works on a copy, so a failed search leaves the recorded path unchanged; the remaining
        // targets are still tried.
        std::string path = childPathList[i];
        if (CheckTransform(targetList[i], path, transform, oldStrings, newStrings, keepOldPositon, trackActiveValue))
            childPathList[i] = path;
    }
}

bool SearchLocalTransform::CheckTransform(engine::Ref<engine::Transform>& target, std::string& path, engine::Transform* parent,
                                          const std::vector<std::string>& oldStrings, const std::vector<std::string>& newStrings,
                                          bool keepOldPositon, bool trackActiveValue) {
    // A target already inside is left alone, so running the search again doesn't disturb finished
    // entries.
    if (!target || !parent || target->IsChildOf(parent)) return false;
    // Pairs apply in order, each to the result of the one before: Left to Right followed by Right
    // to Left ends with Left again. Strings without a partner are ignored.
    for (size_t i = 0; i < oldStrings.size() && i < newStrings.size(); ++i) {
        if (oldStrings[i].empty()) continue;  // would never stop replacing
        // The search resumes after the inserted text, so replacing "Arm" with "ArmL" doesn't match
        // its own output.
        for (size_t at = path.find(oldStrings[i]); at != std::string::npos; at = path.find(oldStrings[i], at + newStrings[i].size()))
            path.replace(at, oldStrings[i].size(), newStrings[i]);
    }
    engine::Transform* found = path.empty() ? nullptr : parent->Find(path);
    if (!found) {
        engine::Log::Error(parent->gameObject->Name() + " Can not find " + path, parent->gameObject);
        return false;
    }
    // Unless the found object keeps its own placement, it takes the local position, rotation and
    // scale of the old target.
    if (!keepOldPositon) {
        found->SetLocalPosition(target->LocalPosition());
        found->SetLocalRotation(target->LocalRotation());
        found->SetLocalScale(target->LocalScale());
    }
    if (trackActiveValue) found->gameObject->SetActive(target->gameObject->ActiveSelf());
    // Comes last, because the lines above still read from the old target. It is a reference into
    // targetList, so this rebinds the entry itself.
    target = found;
    return true;
}
