#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ExtensityMethodLibrary {

// Hierarchy tests.
class ExtensionMethod {
public:
    // False for a missing child; true when the child is the root itself or lies anywhere below it.
    static bool HasChildNode(const engine::Transform* targetRoot, const engine::Transform* targetChild);
};

// Small operations on scene objects, lists and number texts.
class ExtensityMethod {
public:
    // The component of that type name on root, then the same search on each child in order (depth
    // first, parent before children). An empty type name logs an error and gives none; an inactive
    // root gives none unless includeInactive.
    static std::vector<engine::Component*> GetComponentsInChildren(engine::GameObject* root, const std::string& typeName,
                                                                   bool includeInactive);
    static engine::Component* GetComponentInChildren(engine::GameObject* root, const std::string& targetTypeName,
                                                     bool includeInactive);
    // The mask holds the object's layer, tested as signed 32-bit integers (so layer 31 never matches).
    static bool IsInLayerMask(const engine::GameObject* obj, int layerMask);
    // Destroys the object at the end of the frame; none logs "Destroy Target Object is NULL".
    static void DestroyObject(engine::Object* targetObject);
    // Names from the top of the hierarchy down to current joined by "/"; without containRoot the
    // topmost name is left out, unless current is itself the topmost object.
    static std::string GetPath(const engine::Transform* current, bool containRoot);
    // Inserts the separator between groups of `targetSeparatedCount` characters of the integer part
    // (everything before the last "."), counted from its right end.
    static std::string ToSeparatedNumber(const std::string& targetString, int targetSeparatedCount,
                                         const std::string& targetSeparatedString);

    // Removes, in place and keeping the order, every entry that is none or destroyed.
    template <typename T>
    static void ClearNullItem(std::vector<engine::Ref<T>>& list) {
        std::erase_if(list, [](const engine::Ref<T>& item) { return item == nullptr; });
    }
    template <typename T>
    static void ClearNullItem(std::vector<T*>& list) {
        std::erase_if(list, [](const T* item) { return item == nullptr; });
    }

    // Sorts by object name in the culture-aware order of names (case folded first, lower case
    // before upper case on a tie); descending when `decrease`.
    template <typename T>
    static void SortByName(std::vector<T*>& list, bool decrease) {
        std::stable_sort(list.begin(), list.end(), [decrease](const T* a, const T* b) {
            int order = CompareNames(a ? a->Name() : std::string(), b ? b->Name() : std::string());
            return decrease ? order > 0 : order < 0;
        });
    }

    static int CompareNames(const std::string& a, const std::string& b);
};

}  // namespace ExtensityMethodLibrary
