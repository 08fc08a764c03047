#pragma once
#include <vector>

#include "catalogue/resource_entry.h"

namespace catalogue {

// The two list operations the resources catalogue offers over its entry lists.
class CatalogueUtil {
public:
    CatalogueUtil() = delete;

    // A new list of the entries whose kind is exactly T, in order; never entries of a related kind.
    template <typename T, typename List>
    static std::vector<ResourceEntry<T>*> EntriesOfKind(const List& entries) {
        std::vector<ResourceEntry<T>*> result;
        for (IResourceEntry* entry : entries)
            if (entry->AssetKind() == typeid(T)) result.push_back(static_cast<ResourceEntry<T>*>(entry));
        return result;
    }

    template <typename List>
    static void UnloadAll(const List& entries) {
        for (IResourceEntry* entry : entries) entry->Unload();
    }
};

}  // namespace catalogue
