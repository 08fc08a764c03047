/*
 * Collects a folder's entries together with those of its sub-folders, reached through functions
 * called only when the full list is first asked for.
 */
#include "catalogue/resource_folder.h"

namespace catalogue {

ResourceFolder::ResourceFolder(std::vector<std::unique_ptr<IResourceEntry>> entries, std::vector<FolderOf> subFolders)
    : owned_(std::move(entries)), subFolders_(std::move(subFolders)) {
    // The pointers stay valid because owned_ keeps each entry at its own heap address.
    for (auto& entry : owned_) view_.push_back(entry.get());
}

const std::vector<IResourceEntry*>& ResourceFolder::ContentsRecursive() const {
    if (recursive_) return *recursive_;
    std::vector<IResourceEntry*> list = view_;
    for (FolderOf sub : subFolders_) {
        const auto& nested = sub().ContentsRecursive();
        list.insert(list.end(), nested.begin(), nested.end());
    }
    recursive_ = std::move(list);
    return *recursive_;
}

}  // namespace catalogue
