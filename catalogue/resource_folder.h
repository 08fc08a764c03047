#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "catalogue/catalogue_util.h"
#include "catalogue/read_only_list.h"
#include "catalogue/resource_entry.h"

namespace catalogue {

// One folder of the resources catalogue: its own entries in list order and its sub-folders in
// nesting order. Made once, on the first touch of its folder class, and kept for the run.
class ResourceFolder {
public:
    using FolderOf = const ResourceFolder& (*)();

    ResourceFolder(std::vector<std::unique_ptr<IResourceEntry>> entries, std::vector<FolderOf> subFolders);

    ReadOnlyList<IResourceEntry*> Contents() const { return ReadOnlyList<IResourceEntry*>(view_); }
    // Own entries, then each sub-folder's recursive list, depth first; built on the first call and
    // the same list from then on.
    const std::vector<IResourceEntry*>& ContentsRecursive() const;

    template <typename Entry>
    const Entry& At(std::size_t index) const {
        return static_cast<const Entry&>(*owned_[index]);
    }

private:
    std::vector<std::unique_ptr<IResourceEntry>> owned_;
    std::vector<IResourceEntry*> view_;
    std::vector<FolderOf> subFolders_;
    mutable std::optional<std::vector<IResourceEntry*>> recursive_;
};

// What every generated folder class offers; `Folder` is the class's ResourceFolder.
template <typename FolderClass>
class ResourceFolderClass {
public:
    static ReadOnlyList<IResourceEntry*> GetContents() { return FolderClass::Folder().Contents(); }
    static const std::vector<IResourceEntry*>& GetContentsRecursive() {
        return FolderClass::Folder().ContentsRecursive();
    }
    template <typename T>
    static std::vector<ResourceEntry<T>*> GetContents() {
        return CatalogueUtil::EntriesOfKind<T>(GetContents());
    }
    template <typename T>
    static std::vector<ResourceEntry<T>*> GetContentsRecursive() {
        return CatalogueUtil::EntriesOfKind<T>(GetContentsRecursive());
    }
    static void UnloadAll() { CatalogueUtil::UnloadAll(GetContents()); }
    static void UnloadAllRecursive() { CatalogueUtil::UnloadAll(GetContentsRecursive()); }
};

}  // namespace catalogue
