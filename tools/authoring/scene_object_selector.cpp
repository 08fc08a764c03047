/*
 * Gathers the components of a named type under a set of roots into results, which is the list that
 * conditions and other tools then work on. The remaining functions are static helpers for filter
 * strings, bounds, hierarchy lookups and names, and share no state with the search.
 */
#include "tools/authoring/scene_object_selector.h"

#include <algorithm>
#include <charconv>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/ui/extensity_method_library.h"

ENGINE_REGISTER(SceneObjectSelector)
void SceneObjectSelector::Reflect(engine::TypeBuilder<SceneObjectSelector>& t) {
    t.Field("targetTypeName", &SceneObjectSelector::targetTypeName)
        .Field("includeInactive", &SceneObjectSelector::includeInactive)
        .Field("roots", &SceneObjectSelector::roots)
        .Method("Reset", &SceneObjectSelector::Reset)
        .Method("SearchType", &SceneObjectSelector::SearchType);
}

// Adds to the list without looking for the same root, so a second call makes SearchType list that
// object's components twice.
void SceneObjectSelector::Reset() { roots.push_back(transform); }

// Starts from an empty list each time. A missing root is logged and skipped while the others are
// still searched. Duplicates are not removed, so a root nested under another can contribute the
// same components again.
void SceneObjectSelector::SearchType() {
    results.clear();
    for (size_t i = 0; i < roots.size(); ++i) {
        if (!roots[i]) {
            engine::Log::Error("Null Root Item Elemnt At Index" + std::to_string(i), this);
            continue;
        }
        for (engine::Component* found : ExtensityMethodLibrary::ExtensityMethod::GetComponentsInChildren(
                 roots[i]->gameObject, targetTypeName, includeInactive))
            results.push_back(found);
    }
}

namespace {

// The order must match AssetType, because GetFilterStr indexes by the enum's number: Mesh is 7 and
// gives "t:Mesh". A new type needs its name at the same place here.
const char* const kAssetNames[] = {"All",      "Scene",   "Model",  "Template", "Script",     "AudioMixer",
                                   "AudioClip", "Mesh",   "Material", "Shader", "Texture",    "Sprite",
                                   "Font",     "UiSkin",  "AnimationClip", "AnimationController", "PhysicsSurface"};

}  // namespace

std::string SceneObjectSelector::GetFilterStr(AssetType type) {
    if (type == AssetType::All) return "t:object";
    return std::string("t:") + kAssetNames[static_cast<int>(type)];
}

bool SceneObjectSelector::IsSubAssetType(AssetType type) {
    return type == AssetType::Mesh || type == AssetType::Sprite || type == AssetType::AnimationClip;
}

engine::Vector3 SceneObjectSelector::CheckMinPosiiton(engine::Vector3 current, engine::Vector3 min) {
    return {std::min(current.x, min.x), std::min(current.y, min.y), std::min(current.z, min.z)};
}

engine::Vector3 SceneObjectSelector::CheckMaxPosiiton(engine::Vector3 current, engine::Vector3 max) {
    return {std::max(current.x, max.x), std::max(current.y, max.y), std::max(current.z, max.z)};
}

// Climbs from currentRoot and returns the first transform for which HasChildNode finds
// targetChild, or null when the top is passed. Without a child to look for, currentRoot is the
// answer.
engine::Transform* SceneObjectSelector::GetRootParent(engine::Transform* currentRoot, engine::Transform* targetChild) {
    if (!targetChild) return currentRoot;
    for (engine::Transform* at = currentRoot; at; at = at->Parent())
        if (ExtensityMethodLibrary::ExtensionMethod::HasChildNode(at, targetChild)) return at;
    return nullptr;
}

// The target itself counts, not just its ancestors; a null target gives false.
bool SceneObjectSelector::IsParentContain(const std::vector<engine::Transform*>& list, engine::Transform* target) {
    for (engine::Transform* at = target; at; at = at->Parent())
        if (std::find(list.begin(), list.end(), at) != list.end()) return true;
    return false;
}

int SceneObjectSelector::indexOfCountId(const std::string& text) {
    int found = -1;
    // Starts at the second to last character, since a final colon has no number after it. In
    // "Row:3:12" the colon at 5 matches, while the one at 3 fails because "3:12" is not wholly a
    // number.
    for (int i = static_cast<int>(text.size()) - 2; i >= 0; --i) {
        if (text[static_cast<size_t>(i)] != ':') continue;
        const char* begin = text.data() + i + 1;
        const char* end = text.data() + text.size();
        int value = 0;
        // from_chars does not accept a leading plus sign, so it is stepped over first.
        auto [stop, error] = std::from_chars(begin + (*begin == '+' ? 1 : 0), end, value);
        if (error == std::errc() && stop == end) found = i;
    }
    return found;
}

// Cuts an earlier count before adding the new one, so repeated calls do not pile up: "Row:3" with
// five children becomes "Row:5".
void SceneObjectSelector::RenameWithChildCount(engine::GameObject* object) {
    if (!object) return;
    std::string name = object->Name();
    int cut = indexOfCountId(name);
    if (cut != -1) name = name.substr(0, static_cast<size_t>(cut));
    object->SetName(name + ":" + std::to_string(object->transform->ChildCount()));
}

engine::GameObject* SceneObjectSelector::FirstOrLastChildren(engine::Transform* root, int index) {
    if (!root || root->ChildCount() == 0) return nullptr;
    // An even index takes the first child and an odd one the last, negative odd numbers included.
    return root->GetChild(index % 2 == 0 ? 0 : root->ChildCount() - 1)->gameObject;
}

void SceneObjectSelector::SetParent(engine::Transform* current, engine::Transform* targetParent) {
    if (current) current->SetParent(targetParent, true);
}
