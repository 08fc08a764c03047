/*
 * Implements stateless helpers for searching a transform hierarchy, testing layers, building paths
 * and formatting or comparing texts. The component searches recurse downwards from a root, while
 * HasChildNode and GetPath follow parent links upwards. CompareNames supplies the order that
 * SortByName in the header uses.
 */
#include "framework/ui/extensity_method_library.h"

#include <cctype>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace ExtensityMethodLibrary {

// Climbs from the child to the top, so the cost depends on the depth and not on how many objects
// lie below the root.
bool ExtensionMethod::HasChildNode(const engine::Transform* targetRoot, const engine::Transform* targetChild) {
    if (!targetChild || !targetRoot) return false;
    for (const engine::Transform* t = targetChild; t; t = t->Parent())
        if (t == targetRoot) return true;
    return false;
}

std::vector<engine::Component*> ExtensityMethod::GetComponentsInChildren(engine::GameObject* root,
                                                                         const std::string& typeName,
                                                                         bool includeInactive) {
    std::vector<engine::Component*> found;
    if (typeName.empty()) {
        engine::Log::Error(typeName + "is NUll");
        return found;
    }
    // The recursion passes through this test for each child, so without includeInactive an
    // inactive object hides its whole subtree.
    if (!root || (!root->ActiveInHierarchy() && !includeInactive)) return found;
    // One lookup per object, so an object adds at most one entry even if it carries several
    // components of the type.
    if (engine::Component* own = root->GetComponent(typeName)) found.push_back(own);
    for (engine::Transform* child : root->transform->Children())
        for (engine::Component* c : GetComponentsInChildren(child->gameObject, typeName, includeInactive))
            found.push_back(c);
    return found;
}

// Visits objects in the same order as the list version but stops at the first match. The root is
// tested before the name, so a missing root returns null without logging.
engine::Component* ExtensityMethod::GetComponentInChildren(engine::GameObject* root, const std::string& targetTypeName,
                                                           bool includeInactive) {
    if (!root || (!includeInactive && !root->ActiveInHierarchy())) return nullptr;
    if (targetTypeName.empty()) {
        engine::Log::Error(targetTypeName + "is NUll");
        return nullptr;
    }
    if (engine::Component* own = root->GetComponent(targetTypeName)) return own;
    for (engine::Transform* child : root->transform->Children())
        if (engine::Component* c = GetComponentInChildren(child->gameObject, targetTypeName, includeInactive)) return c;
    return nullptr;
}

bool ExtensityMethod::IsInLayerMask(const engine::GameObject* obj, int layerMask) {
    // Layers outside 0..31 are refused first, because shifting a 32-bit value by them is
    // undefined.
    if (!obj || obj->Layer() < 0 || obj->Layer() > 31) return false;
    auto bit = static_cast<std::int32_t>(std::uint32_t{1} << obj->Layer());
    // Layer 5 gives bit 32: mask 48 contains it and yields 32, mask 16 yields 0.
    return (static_cast<std::int32_t>(layerMask) & bit) > 0;
}

void ExtensityMethod::DestroyObject(engine::Object* targetObject) {
    if (!targetObject) {
        engine::Log::Error("Destroy Target Object is NULL");
        return;
    }
    engine::Destroy(targetObject);
}

std::string ExtensityMethod::GetPath(const engine::Transform* current, bool containRoot) {
    if (!current) return {};
    std::vector<const engine::Transform*> chain;
    for (const engine::Transform* t = current; t; t = t->Parent()) chain.push_back(t);
    // The chain runs from current at index 0 to the topmost object at the back, so it is read
    // backwards. For Canvas, Panel, Button, leaving out the root lowers top from 3 to 2 and gives
    // "Panel/Button".
    size_t top = chain.size();
    if (!containRoot && chain.size() > 1) --top;  // the topmost object's name is left out
    std::string path;
    for (size_t i = top; i-- > 0;) {
        if (!path.empty()) path += "/";
        path += chain[i]->Name();
    }
    return path;
}

std::string ExtensityMethod::ToSeparatedNumber(const std::string& targetString, int targetSeparatedCount,
                                               const std::string& targetSeparatedString) {
    if (targetSeparatedCount <= 0) return targetString;
    size_t point = targetString.rfind('.');
    // Without a "." the whole text is the integer part and the final substr adds nothing.
    size_t integerEnd = point == std::string::npos ? targetString.size() : point;
    std::string integerPart = targetString.substr(0, integerEnd);
    std::string result;
    // Right to left: before every character whose count is a multiple of n, unless it is the first.
    for (size_t count = 1; count <= integerPart.size(); ++count) {
        size_t index = integerPart.size() - count;
        result.insert(0, 1, integerPart[index]);
        // With groups of 3 and ",", "1234567.89" becomes "1,234,567.89". The index test keeps
        // "123" from turning into ",123".
        if (count % static_cast<size_t>(targetSeparatedCount) == 0 && index != 0) result.insert(0, targetSeparatedString);
    }
    return result + targetString.substr(integerEnd);
}

// Compares without case first, then by length, and only then by case: "apple" precedes "Banana",
// "item" precedes "items", and "file" precedes "File". Digits compare as characters, so "file10"
// precedes "file2".
int ExtensityMethod::CompareNames(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The cast to unsigned char is required, since tolower is undefined for negative char
        // values other than EOF.
        int la = std::tolower(static_cast<unsigned char>(a[i]));
        int lb = std::tolower(static_cast<unsigned char>(b[i]));
        if (la != lb) return la < lb ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = 0; i < n; ++i) {
        bool lowerA = std::islower(static_cast<unsigned char>(a[i])) != 0;
        bool lowerB = std::islower(static_cast<unsigned char>(b[i])) != 0;
        if (lowerA != lowerB) return lowerA ? -1 : 1;
    }
    return 0;
}

}  // namespace ExtensityMethodLibrary
